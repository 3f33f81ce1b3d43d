/*
 * Counts progress towards a quest and stores it in the profile whenever it advances. A matching
 * notification passes through Count and OnCollect to OnAdvanced, which marks and announces a
 * finished main quest before WriteBack saves it. Claim ends in the same WriteBack.
 */
#include "progression/quests/BaseQuest.h"

#include "core/framework/EventManager.h"
#include "data/GameText.h"
#include "data/Lookup.h"
#include "data/profile/Bounds.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Strings.h"

namespace q7 {

void BaseQuest::onNotify(MissionTargetID target, const std::string& info) {
    if (!isSuccess && target == targetID) Count(info);
}

void BaseQuest::Count(const std::string& info) {
    // Info that does not parse as a number adds nothing.
    if (const auto amount = ParseInt(info)) OnCollect(*amount);
}

void BaseQuest::OnCollect(int amount) {
    // A completed quest takes no more progress, so it is neither announced nor saved again from
    // here.
    if (IsCompleted()) return;
    Quest::OnCollect(amount);
    OnAdvanced();
}

void BaseQuest::OnAdvanced() {
    if (isMainQuest && IsCompleted()) isSuccess = true;
    if (isMainQuest && IsJustFinished()) EventManager::TriggerEvent("QuestJustFinished");
    WriteBack();
}

void BaseQuest::Claim() {
    Quest::Claim();
    if (isMainQuest) Profile().OnClaimMainQuest();
    WriteBack();
}

void BaseQuest::WriteBack() {
    PlayerProfile& profile = Profile();
    QuestList& saved = isMainQuest ? profile.m_MainQuests : profile.m_DailyQuests;
    // shared_from_this requires that a shared_ptr already owns the quest. If inUserID finds no
    // entry, nothing is replaced, but the profile is still saved.
    if (auto* entry = ElementAt(saved, inUserID, "saved quest")) *entry = shared_from_this();
    profile.SaveDataToLocal();
}

std::string BaseQuest::GetDescription() const {
    return FormatGameText(descriptionID, {targetNumber});
}

int BaseQuest::GetRewardAmount() const {
    const int amount = Quest::GetRewardAmount();
    return bonusPercent > 0 ? WithBonus(amount, bonusPercent) : amount;
}

void BaseQuest::GenerateMainQuestByLevel(int mainQuestLevel) {
    level = mainQuestLevel;
    targetNumber = GetTargetByLevel(mainQuestLevel);
}

BaseQuest::Status BaseQuest::GetStatus() const {
    if (!IsCompleted()) return Status::Open;
    return isClaimed ? Status::Claimed : Status::Completed;
}

}  // namespace q7
