/*
 * Presents a boss event by counting one amount up twice, as score and as gold. Setup has to come
 * before OnOpened, which starts the count.
 */
#include "battle/results/PopupBossModeResult.h"

#include "core/framework/Yielders.h"

namespace q7 {

void PopupBossModeResult::Setup(bool isWin, int rewardAmount) {
    ShowTitle(isWin);
    SetupBossModeRewards(rewardAmount);
}

void PopupBossModeResult::SetupBossModeRewards(int bossDamagePoint) {
    _score = _gold = bossDamagePoint;
}

void PopupBossModeResult::OnOpened() {
    ShowUpgradeBadge();
    ResultPopup::OnOpened();
}

// Time and kills are left out: Setup gives them no targets.
Routine PopupBossModeResult::CountUp() {
    co_await Yielders::Get(kFirstWait);
    co_await Count(_txtScore, _score, "PanelScore", {}, Running::Double);
    co_await Count(_txtGold, _gold, "PaneGold");
}

}  // namespace q7
