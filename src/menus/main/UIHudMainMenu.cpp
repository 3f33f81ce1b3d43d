/*
 * Shows the player's gold, diamonds and stars, and turns taps on the two buy buttons into shop
 * requests. Update events and each enabling lead to one refresh that reads the profile. The three
 * icons are shared through GameManager and can be made to ping by event. Every late frame picks
 * the bar's drawing order from the floating flag and the popup on top.
 */
#include "menus/main/UIHudMainMenu.h"

#include "core/flow/GameManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/animation/Animator.h"
#include "menus/common/MenuTools.h"
#include "menus/main/UIMainControlButton.h"

namespace q7 {

void UIHudMainMenu::Describe(Fields& fields) {
    fields("m_LabelStar", m_LabelStar);
    fields("m_LabelGold", m_LabelGold);
    fields("m_LabelDiamond", m_LabelDiamond);
    fields("_btIapGold", _btIapGold);
    fields("_btIapGem", _btIapGem);
    fields("m_ImageGold", m_ImageGold);
    fields("m_ImageGem", m_ImageGem);
    fields("m_ImageStar", m_ImageStar);
}

void UIHudMainMenu::OnCreate() {
    // One handler serves all three events, since Refresh rewrites every label whichever amount
    // changed.
    for (const char* event : {"UpdateDiamond", "UpdateGold", "UpdateStar"}) {
        EventManager::StartListening(event, {this, &UIHudMainMenu::Refresh});
    }
    const Ref<GameManager> game = GameManager::Instance();
    game->m_GoldPos = m_ImageGold;
    game->m_GemPos = m_ImageGem;
    game->m_StarPos = m_ImageStar;
    PingOn("PingGold", m_ImageGold);
    PingOn("PingGem", m_ImageGem);
    PingOn("PingStar", m_ImageStar);
    EventManager::StartListening("FloatHUD", {this, [this] { m_IsFloating = true; }});
    EventManager::StartListening("HideHUD", {this, [this] { m_IsFloating = false; }});
}

void UIHudMainMenu::OnFirstFrame() {
    _btIapGold->clicked.Add({this, &UIHudMainMenu::OnIAPGold});
    _btIapGem->clicked.Add({this, &UIHudMainMenu::OnIAPGem});
}

void UIHudMainMenu::OnLateFrame() {
    // In a play scene a tab screen lies over the result popup, whose dimmer would hide what the player can spend.
    const bool inUse = UIMainControlButton::IsTabScreen(Gui().GetCurrentPopup());
    // Floating wins with 40, then a tab screen on top gives 21, and otherwise the bar drops to 10.
    Self().SetSortingOrder(m_IsFloating ? 40
                           : inUse      ? UIMainControlButton::kOverPopups
                                        : UIMainControlButton::kUnderPopups);
}

void UIHudMainMenu::DisableTouchButton() {
    SetInteractable({_btIapGold, _btIapGem}, false);
}

void UIHudMainMenu::EnableTouchButton() {
    SetInteractable({_btIapGold, _btIapGem}, true);
}

void UIHudMainMenu::Refresh() {
    const PlayerProfile& profile = Profile();
    m_LabelGold->SetNumber(profile.m_Gold);
    m_LabelDiamond->SetNumber(profile.m_Diamond);
    m_LabelStar->SetNumber(profile.GetTotalStar());
}

void UIHudMainMenu::PingOn(const char* event, Ref<SceneObject> icon) {
    const Ref<Animator> animator = icon->GetComponent<Animator>();
    // The listener belongs to the animator, not to this bar, and an icon without an Animator gets
    // none.
    if (animator) EventManager::StartListening(event, {animator, [animator] { animator->SetTrigger("Ping"); }});
}

void UIHudMainMenu::AskForShop(Ref<Button> button, const char* event) {
    PlayClick();
    // The request goes out from Squeeze's callback. The lambda keeps only the pointer to the event
    // name, so callers must pass text that outlives it, such as a literal.
    Squeeze(button, 0.05f, {this, [event] { EventManager::TriggerEvent(event); }});
}

}  // namespace q7
