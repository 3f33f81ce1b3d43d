#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Button;
class Image;
class Text;

/// Offers to bring the destroyed ship back, for more each time. Declining loses the game.
class PopupAskRevive : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnBack() override { OnCancel(); }

    /// `numberRevive` revives have been used in this game.
    void Setup(int numberRevive);
    void OnWatch();
    void OnBuy();
    void OnGemRevive();
    void OnCancel();

private:
    void Revive();

    Ref<SceneObject> m_PanelFirstRevive, m_PanelSecondRevive;
    Ref<Button> m_ButtonBuyRevive, m_ButtonGemRevive;
    Ref<Image> m_GoldIcon, m_GemIcon;
    Ref<Text> m_LabelPrice, m_LabelGemPrice;
    int m_RevivePrice = 1000;
    int m_CurrentGemPrice = 70;
};

}  // namespace q7
