/*
 * Compares a lifetime counter from the profile with the target of the current level, and climbs
 * one level at a time. init must come first, since it ties the object to its catalogue row and
 * fills in target and reward. From then on collected is a cached copy that IsCompleted refreshes,
 * so the progress getters show the last value read.
 */
#include "progression/achievements/Achievement.h"

#include <algorithm>

#include "core/framework/EventManager.h"
#include "data/GameText.h"
#include "data/catalogue/Records.h"
#include "data/profile/PlayerProfile.h"

namespace q7 {

// An empty span makes maxLevel -1, so such a subclass must set it and override
// UpdateAchievementInfo.
Achievement::Achievement(MissionTargetID target, std::span<const Tier> tiers)
    : maxLevel(static_cast<int>(tiers.size()) - 1), targetID(target), m_Tiers(tiers) {}

void Achievement::init(const AchievementInfo& info) {
    achievementInfo = &info;
    id = info.id;
    level = std::clamp(Profile().GetAchievementLevel(id), 0, maxLevel);
    isClaimed = Profile().IsCompletedAchievement(id);
    collected = ReadCounter();
    UpdateAchievementInfo();
}

void Achievement::UpdateAchievementInfo() {
    const Tier& tier = m_Tiers[static_cast<size_t>(level)];
    targetNum = tier.target;
    reward = tier.gems;
}

void Achievement::onNotify(MissionTargetID target, const std::string& /*info*/) {
    if (target == targetID) onCollect();
}

void Achievement::onCollect() {
    // Read before IsCompleted refreshes collected, so further notifications past the target raise
    // no second event.
    const bool wasShort = collected < targetNum;
    if (IsCompleted() && wasShort) EventManager::TriggerEvent("CheckQuestOrAchievementClaim");
}

void Achievement::onUpLevel() {
    if (level >= maxLevel) return;
    Profile().LevelUpAchievement(id);
    isClaimed = false;
    ++level;
    UpdateAchievementInfo();
}

float Achievement::getProgress() const {
    if (targetNum == 0) return 0;
    // Multiplied in 64 bits, since a count above some 2.1 million would overflow an int. 1 of 3
    // gives 333, hence 0.333.
    const int64_t thousandths = int64_t{collected} * 1000 / targetNum;
    return std::min(static_cast<float>(thousandths) / 1000, 1.0f);
}

std::string Achievement::getProgressString() const {
    return std::to_string(collected) + "/" + std::to_string(targetNum);
}

std::string Achievement::GetTitle() const {
    return FormatGameText(achievementInfo->desFormatTextID, {targetNum});
}

bool Achievement::IsCompleted() {
    collected = ReadCounter();
    return collected >= targetNum;
}

bool Achievement::IsCompletedAll() {
    if (!IsCompleted() || !isClaimed || level != maxLevel) return false;
    Profile().CompleteAchievement(id);
    return true;
}

}  // namespace q7
