/*
 * Turns button presses into changes of the game's settings and redraws the buttons from the stored
 * state, not from a copy of its own. The sound, music and vibration states live in GameManager and
 * the control mode in the profile. Setup brings the whole popup up to date, while each handler
 * refreshes just the group it changed. Login is asynchronous: its callback renews the label, and
 * events drive the loading effect.
 */
#include "menus/dialogs/PopupSettings.h"

#include "core/flow/GameManager.h"
#include "data/profile/ProfileManager.h"
#include "menus/common/MenuTools.h"

namespace q7 {

void PopupSettings::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonSound", m_ButtonSound);
    fields("m_ButtonMusic", m_ButtonMusic);
    fields("m_ButtonVibrate", m_ButtonVibrate);
    fields("m_ButtonDragMode", m_ButtonDragMode);
    fields("m_ButtonTouchMode", m_ButtonTouchMode);
    fields("m_StateSprites", m_StateSprites);
    fields("m_DragModeSprites", m_DragModeSprites);
    fields("m_TouchModeSprites", m_TouchModeSprites);
    fields("m_ButtonLogin", m_ButtonLogin);
    fields("m_ButtonGiftCode", m_ButtonGiftCode);
    fields("m_TextLogin", m_TextLogin);
    fields("m_TextGiftCode", m_TextGiftCode);
    fields("m_PanelGiftCode", m_PanelGiftCode);
    fields("m_LoadingEffect", m_LoadingEffect);
    fields.Method("OnShowGiftCode", this, &PopupSettings::OnShowGiftCode);
    fields.Method("OnCloseGiftCode", this, &PopupSettings::OnCloseGiftCode);
    fields.Method("Setup", this, &PopupSettings::Setup);
}

void PopupSettings::OnCreate() {
    Init(false);
    OnPress(m_ButtonSound, {this, &PopupSettings::OnSound});
    OnPress(m_ButtonMusic, {this, &PopupSettings::OnMusic});
    OnPress(m_ButtonVibrate, {this, &PopupSettings::OnVibrate});
    OnPress(m_ButtonDragMode, {this, &PopupSettings::OnChangeMode});
    OnPress(m_ButtonTouchMode, {this, &PopupSettings::OnChangeMode});
    OnPress(m_ButtonLogin, {this, &PopupSettings::OnLogin});
    // Other code can raise these two events to show or hide the loading effect without knowing
    // this popup.
    EventManager::StartListening("TurnOnLoading", {this, [this] { m_LoadingEffect->SetActive(true); }});
    EventManager::StartListening("TurnOffLoading", {this, [this] { m_LoadingEffect->SetActive(false); }});
    // The language can change while the popup is open.
    EventManager::StartListening("UpdateText", {this, &PopupSettings::UpdateLabels});
}

void PopupSettings::Setup() {
    UpdateSwitches();
    UpdateModeButtons();
    UpdateLabels();
    m_ButtonGiftCode->interactable = false;
    ShowGiftCode(false);
}

void PopupSettings::OnSound() {
    const Ref<GameManager> game = GameManager::Instance();
    // A switch is 1 for on and -1 for off, so negation flips it. A state of 0 would stay 0 and the
    // switch would never move.
    game->SetSoundState(-game->GetSoundState());
    UpdateSwitches();
}

void PopupSettings::OnMusic() {
    const Ref<GameManager> game = GameManager::Instance();
    game->SetMusicState(-game->GetMusicState());
    UpdateSwitches();
}

void PopupSettings::OnVibrate() {
    const Ref<GameManager> game = GameManager::Instance();
    game->SetVibrateState(-game->GetVibrateState());
    UpdateSwitches();
}

void PopupSettings::OnChangeMode() {
    // This is a reference into the profile, so the assignment below changes the profile itself.
    ControlMode& mode = Profile().m_SelectedControlMode;
    mode = mode == ControlMode::TOUCH ? ControlMode::DRAG : ControlMode::TOUCH;
    UpdateModeButtons();
}

void PopupSettings::UpdateSwitches() {
    const auto show = [this](const Button& button, int state) {
        // The comparison serves as the index: state 1 gives false and picks sprite 0, on, while -1
        // gives true and picks sprite 1, off.
        button.GetComponent<Image>()->sprite = m_StateSprites[state != 1];
    };
    const Ref<GameManager> game = GameManager::Instance();
    show(*m_ButtonSound, game->GetSoundState());
    show(*m_ButtonMusic, game->GetMusicState());
    show(*m_ButtonVibrate, game->GetVibrateState());
}

void PopupSettings::UpdateModeButtons() {
    const auto show = [](Button& button, const std::array<Sprite, 2>& sprites, ControlMode mode) {
        // The button of the current mode is disabled, so a press can only come from the other one.
        // That is why both buttons can share OnChangeMode, which simply toggles. The selected
        // button also takes sprite 0 and the other sprite 1.
        button.interactable = Profile().m_SelectedControlMode != mode;
        SetNativeSprite(button.GetComponent<Image>(), sprites[button.interactable]);
    };
    show(*m_ButtonDragMode, m_DragModeSprites, ControlMode::DRAG);
    show(*m_ButtonTouchMode, m_TouchModeSprites, ControlMode::TOUCH);
}

void PopupSettings::UpdateLoginButton() {
    m_TextLogin->SetText(GameText(MenuText::kLogIn));
}

void PopupSettings::UpdateLabels() {
    UpdateLoginButton();
    m_TextGiftCode->SetText(GameText(MenuText::kNoGiftCode));
}

void PopupSettings::OnLogin() {
    // Nothing in this method or its callback hides the effect again; that is left to
    // "TurnOffLoading".
    m_LoadingEffect->SetActive(true);
    ProfileManager::Instance()->LoginFacebook({this, &PopupSettings::UpdateLoginButton});
}

}  // namespace q7
