/*
 * Presents an endless run: the shared counters first, then a bar that fills up to the mission's
 * progress. OnEnable writes the mission texts and works out the bar's goal, Setup sets the counter
 * targets, and OnOpened starts the routine that uses both.
 */
#include "battle/results/PopupResultEndless.h"

#include "battle/popups/PopupTools.h"
#include "core/framework/Yielders.h"

namespace q7 {

namespace {

// A full bar takes about 50 frames.
constexpr float kFillPerFrame = 0.02f;

}  // namespace

void PopupResultEndless::Describe(Fields& fields) {
    RunResultPopup::Describe(fields);
    fields("_txtMissionCurrent", _txtMissionCurrent);
    fields("_txtMissionProgressCurrent", _txtMissionProgressCurrent);
    fields("_imgMissionProgressCurrent", _imgMissionProgressCurrent);
}

void PopupResultEndless::OnEnable() {
    const int progress = Profile().GetCurrentEndlessProgress();
    const int target = Profile().GetCurrentEndlessTarget();
    _txtMissionCurrent->SetText(
        fmt::format("{} {} {}", GameText(BattleText::kDestroy), target, GameText(BattleText::kEnemies)));
    _txtMissionProgressCurrent->SetText(fmt::format("{}/{}", progress, target));
    // The target is raised to at least 1 to avoid dividing by zero. The text keeps the raw
    // numbers: 130 of 100 reads "130/100" while the bar stops at 1.
    _missionProgress = Clamp01(static_cast<float>(progress) / static_cast<float>(std::max(target, 1)));
}

void PopupResultEndless::Setup() {
    InitResult(Profile().m_LastDestroyedEnemyAmount, Profile().GetInStageGoldEarn());
    ResetCounters();
    ShowUpgradeBadge();
    InitMainQuest();
}

// Does not call the base method, so isShowed is not consulted and the count runs at each opening.
// Stopping the old routines keeps two counts from writing to the same labels.
void PopupResultEndless::OnOpened() {
    StopAllRoutines();
    Start(CountUp());
}

Routine PopupResultEndless::CountUp() {
    co_await CountAll({});
    co_await Yielders::Get(kBreath);
    _imgMissionProgressCurrent->fillAmount = 0;
    while (_imgMissionProgressCurrent->fillAmount < _missionProgress) {
        // The last step is cut to land on the goal, which ends the loop: a goal of 0.05 goes 0.02,
        // 0.04, 0.05.
        _imgMissionProgressCurrent->fillAmount =
            std::min(_imgMissionProgressCurrent->fillAmount + kFillPerFrame, _missionProgress);
        co_await WaitFrame();
    }
}

}  // namespace q7
