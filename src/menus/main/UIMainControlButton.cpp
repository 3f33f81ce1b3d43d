/*
 * Runs the five-tab navigation bar and the trips to the money shop. A tap passes the click lock
 * and a squeeze, then Select prepares that tab's screen and OpenTab slides it in or shows it.
 * MakeCurrent records the screen, tab and highlighted button together, and the screen's close
 * event clears them again through ClosePopupCurrent. A shop trip that replaces a tab screen also
 * leaves a callback that reopens that tab after the shop closes.
 */
#include "menus/main/UIMainControlButton.h"

#include "core/flow/GameManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "engine/ui/Layout.h"
#include "menus/common/MenuTools.h"
#include "menus/perks/PopupCard.h"
#include "menus/perks/PopupUpgradeSkill.h"
#include "menus/shop/PanelShop.h"
#include "progression/screens/PopupQuest.h"
#include "services/shop/PopupInAppManager.h"

namespace q7 {

namespace {

/// Seconds; longer than a slide.
constexpr float kClickLock = 0.6f;

}  // namespace

void UIMainControlButton::Describe(Fields& fields) {
    fields("_btCard", _btCard);
    fields("_btUpgradeSkill", _btUpgradeSkill);
    fields("_btUpgrade", _btUpgrade);
    fields("_btDailyQuest", _btDailyQuest);
    fields("_btInApp", _btInApp);
    fields("_spriteButton", _spriteButton);
    fields("_colorIcon", _colorIcon);
}

void UIMainControlButton::OnCreate() {
    Gui().m_PanelMainButton = Self();
}

void UIMainControlButton::OnFirstFrame() {
    for (const Tab tab : {kCards, kSkills, kUpgrade, kQuests, kShop}) {
        ButtonOf(tab)->clicked.Add({this, [this, tab] { OnSelectFunction(tab); }});
    }

    struct Detour {
        const char* event;
        UIID screen;
        Goods goods;
    };
    static constexpr Detour kDetours[] = {
        {"SwitchCardToIAPGold", UIID::CARD, Goods::Gold},
        {"SwitchCardToIAPGem", UIID::CARD, Goods::Gems},
        {"SwitchUpgradeToIAPGold", UIID::UPGRADE, Goods::Gold},
        {"SwitchUpgradeToIAPGem", UIID::UPGRADE, Goods::Gems},
        {"SwitchUpgradeSkillToIAPGold", UIID::UPGRADE_SKILL, Goods::Gold},
        {"SwitchUpgradeSkillToIAPGem", UIID::UPGRADE_SKILL, Goods::Gems},
    };
    for (const Detour& detour : kDetours) {
        // The screen is looked up when the event arrives and is the one to return to:
        // SwitchCardToIAPGem slides from the cards to the gems, and closing the shop brings the
        // cards back.
        const auto goShopping = [this, detour] { SwitchPopupToIAP(FindScreen(detour.screen), detour.goods, false); };
        EventManager::StartListening(detour.event, {this, goShopping});
    }
    EventManager::StartListening("OpenIAPGold", {this, &UIMainControlButton::OpenIAPGold});
    EventManager::StartListening("OpenIAPGem", {this, &UIMainControlButton::OpenIAPGem});
    EventManager::StartListening("OnEnableInteractableButton",
                                 {this, &UIMainControlButton::OnEnableInteractableButton});
    EventManager::StartListening("OnDisableInteractableButton",
                                 {this, &UIMainControlButton::OnDisableInteractableButton});

    if (!IsInMainMenu()) Gui().ShowPanelMainButtons(false);
}

void UIMainControlButton::OnLateFrame() {
    // In a play scene the bar comes up over the result or the loadout, whose dimmers would swallow its touches.
    const Ref<UICanvas> top = Gui().GetCurrentPopup();
    const bool inUse = IsTabScreen(top) || (top && top->ID() == UIID::MAP_DETAILS && !IsInMainMenu());
    Self().SetSortingOrder(inUse ? kOverPopups : kUnderPopups);
}

void UIMainControlButton::OnSelectFunction(Tab tab) {
    // Taps on the highlighted tab are ignored, as are taps within 0.6 seconds of the last accepted
    // one, so two switches do not overlap.
    if (ButtonOf(tab) == _btUsing || !_EnableClick) return;
    _EnableClick = false;
    CallAfter(kClickLock, {this, [this] { _EnableClick = true; }});
    PlayClick();
    Squeeze(ButtonOf(tab), 0.05f, {this, [this, tab] { Select(tab); }});
}

void UIMainControlButton::Select(Tab tab) {
    switch (tab) {
        case kCards: return OnSelectCard();
        case kSkills: return OnSelectUpgradeSkill();
        case kUpgrade: return OnSelectUpgrade(1);
        case kQuests: return OnSelectDailyQuest();
        case kShop: return OnSelectInapp();
        case kNone: return;
    }
}

void UIMainControlButton::OnSelectCard() {
    const auto cards = FindScreen<PopupCard>(UIID::CARD);
    OpenTab(kCards, cards, cards->_CloseCallback);
}

void UIMainControlButton::OnSelectUpgradeSkill() {
    OnTutorialUpgradeSkill(false);
    Platform::Settings().SetInt(MenuKey::kSkillTabUsed, 1);
    const auto skills = FindScreen<PopupUpgradeSkill>(UIID::UPGRADE_SKILL);
    skills->Setup();
    OpenTab(kSkills, skills, skills->_CloseCallback);
}

// Visiting the tab takes down both of its marks and stores that it has been used. A tap arrives
// here with 1, while other callers may choose what opens.
void UIMainControlButton::OnSelectUpgrade(int openTab) {
    OnTutorialUpgrade(false);
    OnNotificationUpgrade(false);
    Platform::Settings().SetInt(MenuKey::kUpgradeTabUsed, 1);
    GameManager::Instance()->m_AnalyticsManager->LogScene("UpgradeShop");
    const auto shop = FindScreen<PanelShop>(UIID::UPGRADE);
    shop->Setup(openTab);
    OpenTab(kUpgrade, shop, shop->_CloseCallback);
}

void UIMainControlButton::OnSelectDailyQuest() {
    const auto quests = FindScreen<PopupQuest>(UIID::DAILY_QUEST);
    quests->Setup(1);
    OpenTab(kQuests, quests, quests->_CloseCallback);
}

void UIMainControlButton::OnSelectInapp() {
    const Ref<PopupInAppManager> shop = Gui().GetIAPPopup();
    shop->Setup();
    OpenTab(kShop, shop, shop->_CloseCallback);
    ShowGoods(*shop, Goods::Gold);
}

void UIMainControlButton::OpenTab(Tab tab, Ref<UICanvas> screen, CloseEvent& closed) {
    // Must be worked out before MakeCurrent overwrites _indexButton. Going from quests (3) to
    // skills (1) gives false, from skills to quests true, and the cards always give false.
    const bool fromRight = tab != kCards && _indexButton <= tab;
    const Ref<UICanvas> outgoing = _UICanvasCurrent;
    MakeCurrent(tab, screen, closed);
    if (outgoing && outgoing != screen) {
        Gui().SwitchPopup(screen, outgoing, fromRight);
        Gui().AddOpenedCanvas(screen);
    } else {
        Gui().ShowUIPopup(screen, false);
    }
}

void UIMainControlButton::MakeCurrent(Tab tab, Ref<UICanvas> screen, CloseEvent& closed) {
    SetLayoutByButton(ButtonOf(tab));
    _UICanvasCurrent = screen;
    _indexButton = tab;
    // A new current screen cancels a pending return. SwitchPopupToIAP therefore sets its callback
    // only after calling MakeCurrent.
    _IapCloseCallback = {};

    const Callback handler{this, &UIMainControlButton::ClosePopupCurrent};
    // Removing first keeps a single registration, however often the screen is reopened.
    closed.Remove(handler);
    closed.Add(handler);
}

void UIMainControlButton::AdoptUpgradeShop(TabScreen& shop) {
    // Does nothing while this bar already has a current screen, whose records would otherwise be
    // overwritten. The shop is only recorded here, not shown.
    if (!_UICanvasCurrent) MakeCurrent(kUpgrade, shop, shop._CloseCallback);
}

void UIMainControlButton::ClosePopupCurrent() {
    // Cleared before the return callback runs, so the reopened tab finds no outgoing screen and is
    // shown without a switch.
    _UICanvasCurrent = nullptr;
    _indexButton = kNone;
    SetLayoutByButton(nullptr);
    // The shop tells of its closing first, and only then takes every tab screen off the stack.
    if (_IapCloseCallback) CallAfter(0, std::exchange(_IapCloseCallback, {}));
}

// Over a popup that is not a tab screen the shop opens with no return trip. With the shop already
// current only the goods change. From another tab, or with no screen open, it takes the usual
// switch.
void UIMainControlButton::OpenIAP(Goods goods) {
    const Ref<UICanvas> top = Gui().GetCurrentPopup();
    if (top && !IsTabScreen(top)) {
        SwitchPopupToIAP(nullptr, goods, true);
    } else if (_indexButton == kShop) {
        // Asking for goods inside the shop drops the return trip, so closing it then reopens no
        // tab.
        _IapCloseCallback = {};
        ShowGoods(*Gui().GetIAPPopup(), goods);
    } else {
        SwitchPopupToIAP(_UICanvasCurrent, goods, false);
    }
}

void UIMainControlButton::SwitchPopupToIAP(Ref<UICanvas> outgoing, Goods goods, bool closePrevious) {
    const Ref<PopupInAppManager> shop = Gui().GetIAPPopup();
    MakeCurrent(kShop, shop, shop->_CloseCallback);
    shop->Setup();
    ShowGoods(*shop, goods);
    if (outgoing) {
        // Only the tab is kept, not the screen, so the return goes through Select and prepares the
        // screen afresh. A screen that is no tab gives kNone, for which Select does nothing.
        _IapCloseCallback = {this, [this, origin = TabOf(outgoing)] { Select(origin); }};
        Gui().SwitchPopup(shop, outgoing, true);
        Gui().AddOpenedCanvas(shop);
    } else {
        Gui().ShowUIPopup(shop, closePrevious);
    }
}

void UIMainControlButton::ShowGoods(PopupInAppManager& shop, Goods goods) {
    if (goods == Goods::Gold) {
        shop.OpenTabGold();
    } else {
        shop.OpenTabGem();
    }
}

// Screens are told apart by ID, and null or a screen outside the five gives kNone. IsTabScreen
// rests on this.
UIMainControlButton::Tab UIMainControlButton::TabOf(const Ref<UICanvas>& screen) {
    if (!screen) return kNone;
    switch (screen->ID()) {
        case UIID::CARD: return kCards;
        case UIID::UPGRADE_SKILL: return kSkills;
        case UIID::UPGRADE: return kUpgrade;
        case UIID::DAILY_QUEST: return kQuests;
        case UIID::InApp: return kShop;
        default: return kNone;
    }
}

void UIMainControlButton::OnSetCurrentButtonState(int number) {
    // Accepts 1 to 5 and ignores the rest: 3 becomes tab 2, the upgrade button. Taps on that
    // button are then ignored, but the current tab and screen stay as they were.
    if (number > kCards && number <= kShop + 1) SetLayoutByButton(ButtonOf(static_cast<Tab>(number - 1)));
}

void UIMainControlButton::OnInteractableButton(bool cards, bool skills, bool upgrade, bool quests, bool shop) {
    _btCard->interactable = cards;
    _btUpgradeSkill->interactable = skills;
    _btUpgrade->interactable = upgrade;
    _btDailyQuest->interactable = quests;
    _btInApp->interactable = shop;
}

void UIMainControlButton::OnEnableInteractableButton() {
    EventManager::StopListening("OnEnableInteractableButton", {this, &UIMainControlButton::OnEnableInteractableButton});
    OnInteractableButton(true, true, true, true, true);
}

void UIMainControlButton::OnDisableInteractableButton() {
    EventManager::StopListening("OnDisableInteractableButton",
                                {this, &UIMainControlButton::OnDisableInteractableButton});
    OnInteractableButton(false, false, false, false, false);
}

// The order of the array must match Tab. kNone turns into a huge index, for which at() throws, so
// callers must pass a real tab.
Ref<Button> UIMainControlButton::ButtonOf(Tab tab) const {
    return std::array{_btCard, _btUpgradeSkill, _btUpgrade, _btDailyQuest, _btInApp}.at(static_cast<size_t>(tab));
}

void UIMainControlButton::SetLayoutByButton(Ref<Button> button) {
    if (_btUsing) SetLook(*_btUsing, false);
    _btUsing = button;
    if (_btUsing) SetLook(*_btUsing, true);
}

// The flag doubles as an index into the sprite and colour pairs, false being 0 and true 1. With
// one of five buttons selected the flexible weights add up to 6, of which it holds 2.
void UIMainControlButton::SetLook(Button& button, bool selected) {
    SceneObject& tab = button.Self();
    tab.GetComponent<Image>()->sprite = _spriteButton[selected];
    tab.GetComponent<LayoutElement>()->SetFlexible(selected ? 2 : 1);
    tab.Rect().SetSizeDelta({0, selected ? 170 : 160});
    tab.Children().back()->SetActive(selected);
    SceneObject& icon = *tab.Child(0);
    icon.GetComponent<Image>()->color = _colorIcon[selected];
    icon.SetLocalScale(Vec3(selected ? 1 : 0.8f));
}

void UIMainControlButton::ShowMark(Tab tab, int child, bool shown) {
    SetShown(ButtonOf(tab)->Self().Child(child), shown);
}

}  // namespace q7
