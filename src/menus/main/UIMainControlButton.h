/// The navigation bar. It slides the five tab screens in and out, and takes a player who is short of money to the
/// shop and back.
#pragma once

#include <array>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class PopupInAppManager;
class TabScreen;

class UIMainControlButton : public Component {
public:
    // The drawing orders of this bar and the currency bar, on either side of the popups'.
    static constexpr int kUnderPopups = 10;
    static constexpr int kOverPopups = 21;

    static bool IsTabScreen(const Ref<UICanvas>& screen) { return TabOf(screen) != kNone; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void OnSelectCard();
    void OnSelectUpgradeSkill();
    /// `openTab` is 1 for main ships, 2 for sub-ships, 3 for core powers.
    void OnSelectUpgrade(int openTab);
    void OnSelectDailyQuest();
    void OnSelectInapp();
    void OpenIAPGold() { OpenIAP(Goods::Gold); }
    void OpenIAPGem() { OpenIAP(Goods::Gems); }

    /// Gives the button, counted from 1, the selected look.
    void OnSetCurrentButtonState(int number);
    /// Takes charge of an upgrade shop that a result popup has opened by itself.
    void AdoptUpgradeShop(TabScreen& shop);
    void OnInteractableButton(bool cards, bool skills, bool upgrade, bool quests, bool shop);
    void OnNotificationCard(bool shown) { ShowMark(kCards, 1, shown); }
    void OnNotificationUpgrade(bool shown) { ShowMark(kUpgrade, 1, shown); }
    void OnNotificationDailyQuest(bool shown) { ShowMark(kQuests, 1, shown); }
    void OnTutorialUpgrade(bool shown) { ShowMark(kUpgrade, 2, shown); }
    void OnTutorialUpgradeSkill(bool shown) { ShowMark(kSkills, 1, shown); }

private:
    enum Tab { kNone = -1, kCards, kSkills, kUpgrade, kQuests, kShop };
    enum class Goods { Gold, Gems };

    void OnSelectFunction(Tab tab);
    void Select(Tab tab);
    void OpenTab(Tab tab, Ref<UICanvas> screen, CloseEvent& closed);
    void MakeCurrent(Tab tab, Ref<UICanvas> screen, CloseEvent& closed);
    void ClosePopupCurrent();
    void OpenIAP(Goods goods);
    void SwitchPopupToIAP(Ref<UICanvas> outgoing, Goods goods, bool closePrevious);
    static void ShowGoods(PopupInAppManager& shop, Goods goods);
    static Tab TabOf(const Ref<UICanvas>& screen);
    void OnEnableInteractableButton();
    void OnDisableInteractableButton();

    Ref<Button> ButtonOf(Tab tab) const;
    void SetLayoutByButton(Ref<Button> button);
    void SetLook(Button& button, bool selected);
    void ShowMark(Tab tab, int child, bool shown);

    /// Each has its icon as the first child and its label as the last.
    Ref<Button> _btCard, _btUpgradeSkill, _btUpgrade, _btDailyQuest, _btInApp;
    /// Normal and selected.
    std::array<Sprite, 2> _spriteButton;
    std::array<Color, 2> _colorIcon;
    Ref<Button> _btUsing;
    Ref<UICanvas> _UICanvasCurrent;
    bool _EnableClick = true;
    Tab _indexButton = kNone;
    /// Reopens the screen that sent the player to the shop.
    Callback _IapCloseCallback;
};

}  // namespace q7
