/// A message with one or two buttons. Set it up, then show it with GUIManager::ShowUIPopup(popup, false).
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;
class Image;
class PopupInAppManager;
class Text;

class PopupMessage : public UICanvas {
public:
    // For SetTextState
    static constexpr int kWhiteText = 1;
    static constexpr int kGoldText = 2;
    static constexpr int kRedText = 3;

    void Describe(Fields& fields) override;
    void OnBack() override;
    void OnClosed() override;

    /// Every set-up forgets the callbacks of the one before.
    void SetupOKState(std::string_view title, std::string_view message, Callback closed = {});
    void Setup2ButtonState(std::string_view title, std::string_view message, std::string_view leftButtonText,
                           std::string_view rightButtonText, Callback left, Callback right);
    /// Changes only the texts and what the right button does.
    void Setup(std::string_view title, std::string_view message, Callback ok);
    void SetupStateErrorMoney();
    void SetupStateErrorGem();
    /// Like the two above, but with the picture, and straight to the gem tab from any screen.
    void SetupStateAskShop();
    void SetImage(const Sprite& sprite);
    void SetImageSize(float x, float y);
    void SetTextState(int state);
    /// The main-menu screen from which the shop button of the coming message slides to the shop.
    void SetUICanvas(Ref<UICanvas> before) { _UICanvasBefore = before; }

    void OnLeft();
    void OnRight();
    void OnShowShop();
    void OnShowShopGem();

private:
    void SetupNotEnough(int titleID, Callback showShop);
    void OpenShop(void (PopupInAppManager::*openTab)());
    bool SlideToShop(std::string_view tab) const;
    void Answer(Callback callback);

    Ref<Text> m_LabelTitle, m_LabelMessage, m_LabelLeftButton, m_LabelRightButton;
    Color m_Gold, m_Red, m_White;
    Ref<Image> m_Image;
    Ref<Button> m_LeftButton, m_RightButton;
    Callback m_OnRightCallback, m_OnLeftCallback, m_ClosedCallback;
    Ref<UICanvas> _UICanvasBefore;
};

}  // namespace q7
