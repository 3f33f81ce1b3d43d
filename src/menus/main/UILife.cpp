/*
 * Shows the lives left with the matching icon and the time to the next life, and opens the
 * ASK_LIFE popup from the add button. Enabling and the two life events redraw the count, while the
 * timer text is read anew each frame.
 */
#include "menus/main/UILife.h"

#include "battle/popups/PopupAskLife.h"
#include "data/profile/PlayerProfile.h"
#include "menus/common/MenuTools.h"

namespace q7 {

namespace {

// The limit for both the button's state and the popup: 5 lives still pass, 6 do not.
bool CanAddLives() {
    return Profile().GetCurrentLife() < 6;
}

}  // namespace

void UILife::Describe(Fields& fields) {
    fields("_TxtHour", _TxtHour);
    fields("_TxtLife", _TxtLife);
    fields("m_ButtonAdd", m_ButtonAdd);
    fields("_LifeIcon", _LifeIcon);
    fields("_SpriteLifeIcon", _SpriteLifeIcon);
}

void UILife::OnFirstFrame() {
    if (m_ButtonAdd) OnPress(m_ButtonAdd, {this, &UILife::OpenAskLife});
    EventManager::StartListening("ConsumeLife", {this, &UILife::OnConsumeLife});
    EventManager::StartListening("UpdateLife", {this, &UILife::OnUpdateLife});
}

void UILife::OnFrame() {
    _TxtHour->SetText(Profile().GetTimeToNextAdd());
}

void UILife::OpenAskLife() {
    if (!CanAddLives()) return;
    const auto popup = FindScreen<PopupAskLife>(UIID::ASK_LIFE);
    popup->Setup();
    Gui().ShowUIPopup(popup, false);
}

void UILife::OnUpdateLife() {
    const int lives = Profile().GetCurrentLife();
    SetNativeSprite(_LifeIcon, _SpriteLifeIcon[lives > 0 ? 0 : 1]);
    _TxtLife->SetText(fmt::format("{}/{}", lives, Profile().GetMaxLife()));
    SetInteractable({m_ButtonAdd}, CanAddLives());
}

void UILife::OnConsumeLife() {
    Profile().ConsumeLife(1);
    // Redraws here itself, so spending a life needs no UpdateLife event to show.
    OnUpdateLife();
}

}  // namespace q7
