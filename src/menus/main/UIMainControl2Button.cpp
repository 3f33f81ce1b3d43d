/*
 * Opens a popup for each of four menu buttons and marks two of them when something is waiting. The
 * handlers are attached on the first frame, and the marks are then set from the profile. Public
 * methods refresh the marks and switch all four buttons off and on.
 */
#include "menus/main/UIMainControl2Button.h"

#include "data/profile/PlayerProfile.h"
#include "menus/common/MenuTools.h"
#include "menus/dialogs/PopupSettings.h"
#include "progression/rewards/PopupOnlineRewards.h"
#include "progression/rewards/PopupSpin.h"

namespace q7 {

void UIMainControl2Button::Describe(Fields& fields) {
    fields("_ButtonSetting", _ButtonSetting);
    fields("_ButtonOnlineTime", _ButtonOnlineTime);
    fields("_ButtonSpin", _ButtonSpin);
    fields("_ButtonDailyGift", _ButtonDailyGift);
}

void UIMainControl2Button::OnFirstFrame() {
    OnPress(_ButtonSpin, {this, &UIMainControl2Button::OnOpenSpin});
    OnPress(_ButtonOnlineTime, {this, &UIMainControl2Button::OnOpenOnlineRewards});
    OnPress(_ButtonSetting, {this, &UIMainControl2Button::OnShowSetting});
    OnPress(_ButtonDailyGift, {this, &UIMainControl2Button::OnShowDailyGift});
    OnCheckNotification();
}

void UIMainControl2Button::OnOpenSpin() {
    OpenPopup<PopupSpin>(UIID::SPIN);
}

void UIMainControl2Button::OnOpenOnlineRewards() {
    OpenPopup<PopupOnlineRewards>(UIID::ONLINE_REWARDS);
}

void UIMainControl2Button::OnShowSetting() {
    OpenPopup<PopupSettings>(UIID::SETTING);
}

void UIMainControl2Button::OnShowDailyGift() {
    // The day check is made at the moment of the press, and its result goes along with the call.
    ShowDailyGift(HasNewDayBegun());
}

// The first child of each button is its mark. Nothing here listens for profile changes, so the
// marks stay as they were until the next call.
void UIMainControl2Button::OnCheckNotification() {
    SetShown(_ButtonSpin->Self().Child(0), Profile().GetFreeSpin() > 0);
    SetShown(_ButtonOnlineTime->Self().Child(0), Profile().HasAnyOnlineTimeToClaim());
}

void UIMainControl2Button::DisableTouchButton() {
    SetInteractable({_ButtonSetting, _ButtonOnlineTime, _ButtonDailyGift, _ButtonSpin}, false);
}

void UIMainControl2Button::EnableTouchButton() {
    SetInteractable({_ButtonSetting, _ButtonOnlineTime, _ButtonDailyGift, _ButtonSpin}, true);
}

}  // namespace q7
