#pragma once

#include "battle/popups/MissionRows.h"
#include "battle/results/RunResultPopup.h"

namespace q7 {

/// The result of a campaign level, with its three star missions.
class PopupResult : public RunResultPopup {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnOpened() override;
    void OnReplay() override;
    void OnOpenUpgradeShop() override;

    void Setup(bool isWin);

private:
    Routine CountUp() override;
    Routine ShowMissions();
    Routine FlipReward(int mission);

    Ref<SceneObject> _DoubleGoldSignal;
    Ref<Text> _txtLevel, _txtModePlay;
    Ref<Button> _btNext;
    MissionRows m_Rows;
};

}  // namespace q7
