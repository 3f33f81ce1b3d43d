/// The main menu's buttons for the wheel, the online rewards, the daily gift and the settings.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Button;

class UIMainControl2Button : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void OnOpenSpin();
    void OnOpenOnlineRewards();
    void OnShowSetting();
    void OnShowDailyGift();
    void OnCheckNotification();
    void DisableTouchButton();
    void EnableTouchButton();

private:
    Ref<Button> _ButtonSetting, _ButtonOnlineTime, _ButtonSpin, _ButtonDailyGift;
};

}  // namespace q7
