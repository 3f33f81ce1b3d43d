/*
 * Shows the current kill mission of the endless mode and pays its gold. Each load reads the kills,
 * target, level and reward from the profile, so no mission data is kept here. The claim button
 * follows the drawn bar: ShowProgress enables it only when the bar is full.
 */
#include "progression/screens/EndlessModeMissionManager.h"

#include "progression/ScreenTools.h"

namespace q7 {
namespace {

constexpr int kTextDestroy = 161;
constexpr int kTextEnemies = 162;
constexpr float kFillPerFrame = 0.075f;

int CurrentReward() {
    return GameData::GetEndlessMissionReward(Profile().GetEndlessLevel());
}

}  // namespace

void EndlessModeMissionManager::Describe(Fields& fields) {
    fields("_txtMissionCurrent", _txtMissionCurrent);
    fields("_txtProgressCurrent", _txtProgressCurrent);
    fields("_txtReward", _txtReward);
    fields("_txtEndlessLevel", _txtEndlessLevel);
    fields("_imgProgressCurrent", _imgProgressCurrent);
    fields("_btClaim", _btClaim);
}

void EndlessModeMissionManager::OnFirstFrame() {
    BindButton(_btClaim, {this, &EndlessModeMissionManager::OnClaim});
    EventManager::StartListening("UpdateText", {this, [this] { LoadMission(false); }});
}

void EndlessModeMissionManager::LoadMission(bool refill) {
    const int kills = Profile().GetCurrentEndlessProgress();
    const int target = Profile().GetCurrentEndlessTarget();
    _txtReward->SetNumber(CurrentReward());
    _txtEndlessLevel->SetNumber(Profile().GetEndlessLevel());
    _txtMissionCurrent->SetText(fmt::format("{} {} {}", GameText(kTextDestroy), target, GameText(kTextEnemies)));
    _txtProgressCurrent->SetText(fmt::format("{}/{}", kills, target));

    // 25 kills of 50 give 0.5, and 60 of 50 are cut to 1. A target of 0 counts as full, which also
    // avoids a division by zero.
    const float fraction = target > 0 ? Clamp01(static_cast<float>(kills) / static_cast<float>(target)) : 1;
    if (refill) {
        Start(FillProgress(fraction));
    } else {
        ShowProgress(fraction);
    }
}

Routine EndlessModeMissionManager::FillProgress(float target) {
    ShowProgress(0);
    // The fill amount itself is the counter. The last step is cut to the target so that the loop
    // ends; a target of 0.5 takes seven frames, and 0 takes none.
    while (_imgProgressCurrent->fillAmount < target) {
        co_await WaitFrame();
        ShowProgress(std::min(_imgProgressCurrent->fillAmount + kFillPerFrame, target));
    }
}

void EndlessModeMissionManager::ShowProgress(float fraction) {
    _imgProgressCurrent->fillAmount = fraction;
    _btClaim->interactable = fraction >= 1;
}

void EndlessModeMissionManager::OnClaim() {
    // Disables the button and tests its former state in one step, so a second click pays nothing.
    if (!std::exchange(_btClaim->interactable, false)) return;
    // The reward is looked up by the current level, so it is paid before the claim call, which may
    // change that level.
    ProfileManager::Instance()->AddGold(CurrentReward(), CURRENCY_CHANNEL::ENDLESS_MISSION);
    Profile().ClaimEndlessMissionReward();
    LoadMission(true);
}

}  // namespace q7
