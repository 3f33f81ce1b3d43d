/*
 * Turns the notifications of one game into the success of its missions. The win and the kill
 * missions ignore their notifications once they have succeeded, while the undamaged mission goes
 * the other way and can only be lost.
 */
#include "progression/quests/StarMissions.h"

#include "data/profile/PlayerProfile.h"
#include "engine/base/Strings.h"

namespace q7 {

void PassedQuest::onNotify(MissionTargetID target, const std::string& info) {
    // Case and outer spaces do not matter, so " True" counts as a win. Any other text leaves the
    // mission open.
    if (!isSuccess && target == targetID) isSuccess = ToUpper(Trimmed(info)) == "TRUE";
}

void DestroyAllQuest::Setup(int enemies) {
    targetNumber = enemies;
    collected = 0;
    isSuccess = false;
}

void DestroyAllQuest::onNotify(MissionTargetID target, const std::string& info) {
    // Every text but exactly "False" counts as one enemy.
    if (!isSuccess && target == targetID && info != "False") OnCollect(1);
}

void DestroyAllQuest::OnCollect(int amount) {
    Quest::OnCollect(amount);
    // Set here and not in onNotify, so that a direct call, as when a held star is loaded, marks
    // the mission as well.
    if (IsCompleted()) isSuccess = true;
}

UnDamagedQuest::UnDamagedQuest() {
    targetID = MissionTargetID::UNDAMAGED;
    isSuccess = true;
}

void UnDamagedQuest::onNotify(MissionTargetID target, const std::string& /*info*/) {
    // Nothing in this class sets it back; QuestManager does so when it loads a campaign level.
    if (target == targetID) isSuccess = false;
}

EndlessKillQuest::EndlessKillQuest() {
    targetID = MissionTargetID::ENDLESS_KILL;
    isSuccess = true;
}

void EndlessKillQuest::onNotify(MissionTargetID target, const std::string& /*info*/) {
    const PlayMode mode = Profile().GetCurrentPlayMode();
    if (isSuccess || target != targetID || (mode != PlayMode::PM_ENDLESS && mode != PlayMode::PM_PVP)) return;
    OnCollect(1);
    isSuccess = collected >= targetNumber;
}

}  // namespace q7
