#pragma once

#include "battle/results/ResultPopup.h"

namespace q7 {

/// The result of a boss event: the damage dealt, and the same amount of gold.
class PopupBossModeResult : public ResultPopup {
public:
    void OnOpened() override;

    void Setup(bool isWin, int rewardAmount);
    void SetupBossModeRewards(int bossDamagePoint);

private:
    Routine CountUp() override;
};

}  // namespace q7
