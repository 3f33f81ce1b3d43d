/*
 * Draws the day's quests from a fixed pool, or rebuilds them from the profile's records.
 * JudgeDailyQuest chooses between the two, and both paths end in Append, which gives a quest its
 * position and registers it as an observer of this manager, so that notifications reach it.
 * UpdateQuest adds the late quest, both on its event and after a load. Claiming, counting and
 * saving all work on the same shared list.
 */
#include "progression/quests/DailyQuestManager.h"

#include "core/framework/EventManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Random.h"
#include "progression/quests/QuestKinds.h"

namespace q7 {
namespace {

// Starts at 1, so that `rank - kNormal` is the index into PoolEntry::targets.
enum Rank { kNormal = 1, kHard, kCrazy };

constexpr int kPremiumGoldBonusPercent = 50;

struct PoolEntry {
    int kind;
    int targets[3];  ///< Normal, hard, crazy.
};

constexpr PoolEntry kPool[] = {
    {QuestKind::DestroyEnemy, {100, 200, 500}},
    {QuestKind::DestroyBoss, {1, 3, 5}},
    {QuestKind::WinLevel, {5, 5, 5}},
    {QuestKind::UseBooster, {1, 2, 3}},
    {QuestKind::UseSuperBooster, {1, 2, 3}},
    {QuestKind::PlayEndlessMode, {2, 5, 10}},
    {QuestKind::ReachDestroyedEnemyEndlessMode, {100, 200, 500}},
    {QuestKind::UpgradeMainShip, {3, 7, 10}},
    {QuestKind::UpgradeTinyShip, {3, 7, 10}},
    {QuestKind::UpgradePowerCore, {3, 7, 10}},
};

std::vector<int> LevelRange(int rank) {
    if (rank == kNormal) return {2, 9};
    if (rank == kHard) return {6, 15};
    // The first world that the player has not set foot in, from the second to the sixth.
    const int first = std::clamp((Profile().GetLevelPass() + 4) / 5 * 5 + 1, 6, 26);
    // With 7 levels passed, (7 + 4) / 5 * 5 + 1 gives 11, so the range is 11 to 15. With none
    // passed the sum gives 1 and is raised to 6; with 30 it gives 31 and is held at 26.
    return {first, first + 4};
}

std::shared_ptr<BaseQuest> Draw(int rank) {
    const PoolEntry& entry = kPool[Random::Range(0, static_cast<int>(std::size(kPool)))];
    auto quest = MakeQuest(entry.kind, rank);
    quest->targetNumber = entry.targets[rank - kNormal];
    // Only this kind takes its range from here; without it both bounds would read as 0 and no real
    // level would count.
    if (entry.kind == QuestKind::WinLevel) quest->subParameters = LevelRange(rank);
    return quest;
}

}  // namespace

DailyQuestManager::DailyQuestManager() {
    EventManager::StartListening("UpdateQuest", {this, &DailyQuestManager::UpdateQuest});
}

// Hard and crazy quests have an even chance of a box, else they pay 10000 or 15000 gold. Any other
// rank pays 5000 gold.
ItemPackage DailyQuestManager::GetRewardsByDifficulty(int rank) {
    if (rank != kHard && rank != kCrazy) return {Item::GOLD, 5000};
    if (Random::Range(0, 2) == 1) return {Item::NORMAL_BOX, 1};
    return {Item::GOLD, rank == kHard ? 10000 : 15000};
}

void DailyQuestManager::Clear() {
    // addObserver is given the quest itself and not the shared pointer, so the registrations go
    // before the list gives up its ownership.
    clearObserver();
    m_CurrentDailyQuests.clear();
}

void DailyQuestManager::Append(std::shared_ptr<BaseQuest> quest) {
    // The size before the push is the index that the quest is about to get. The pointer is empty
    // after the move below, so everything that needs the quest comes first.
    quest->inUserID = static_cast<int>(m_CurrentDailyQuests.size());
    addObserver(*quest);
    m_CurrentDailyQuests.push_back(std::move(quest));
}

// For quests drawn now: fixes the daily slot and the reward. A quest from the profile goes
// straight to Append and keeps the subID, reward and progress of its record.
void DailyQuestManager::AppendNew(std::shared_ptr<BaseQuest> quest) {
    quest->subID = static_cast<int>(m_CurrentDailyQuests.size());
    quest->Accept(GetRewardsByDifficulty(quest->rank));
    Append(std::move(quest));
}

void DailyQuestManager::CreateNewQuestList() {
    const auto first = Draw(kNormal);
    // The two normal quests are redrawn until their kinds differ. The hard and crazy ones are not
    // compared with anything, so they may repeat a kind.
    auto second = Draw(kNormal);
    while (second->id == first->id) second = Draw(kNormal);

    Clear();
    AppendNew(first);
    AppendNew(second);
    AppendNew(Draw(kHard));
    AppendNew(Draw(kCrazy));
    if (Profile().IsGoodToUnlockLastDailyQuest()) AppendNew(Draw(kCrazy));
    // Handed over once the list is complete, with the fifth quest in it if the player already has
    // the right to one.
    Profile().AcceptDailyQuest(m_CurrentDailyQuests);
}

void DailyQuestManager::JudgeDailyQuest() {
    if (Profile().IsGoodToResetDailyQuest()) {
        CreateNewQuestList();
    } else {
        LoadDailyQuest();
    }
}

void DailyQuestManager::LoadDailyQuest() {
    Clear();
    for (const auto& record : Profile().GetDailyQuests()) {
        // Records beyond the fifth are left out.
        if (std::ssize(m_CurrentDailyQuests) == kSlots) break;
        auto quest = RetypeQuest(*record);
        // RetypeQuest has just set the bonus to 0, so it depends on the subscription at the time
        // of loading and not on what was saved. Rewards other than gold get none.
        if (Profile().IsActivedPremiumSub1() && quest->rewards.item == Item::GOLD) {
            quest->SetBonusPercent(kPremiumGoldBonusPercent);
        }
        Append(std::move(quest));
    }
    // The right to the last quest may have come since the list was stored.
    UpdateQuest();
}

void DailyQuestManager::UpdateQuest() {
    // VIP points can arrive while the profile loads, before there is a list to add to.
    const auto count = std::ssize(m_CurrentDailyQuests);
    // A full list ends here too, so repeated events cannot add a sixth quest.
    if (count == 0 || count >= kSlots || !Profile().IsGoodToUnlockLastDailyQuest()) return;
    AppendNew(Draw(kCrazy));
    Profile().AddDailyQuest(m_CurrentDailyQuests.back());
}

void DailyQuestManager::ClaimDailyQuest(int slot) {
    for (const auto& quest : m_CurrentDailyQuests) {
        // Compares the stored slot and not the position in the list. A slot that no quest has does
        // nothing.
        if (quest->subID == slot) quest->Claim();
    }
}

void DailyQuestManager::SaveDailyQuestToUser() const {
    QuestList& saved = Profile().m_DailyQuests;
    // Copies pointers over the saved entries up to the shorter length, so the saved list never
    // changes its size here: with four saved and five current, the first four are written.
    std::copy_n(m_CurrentDailyQuests.begin(), std::min(saved.size(), m_CurrentDailyQuests.size()), saved.begin());
    Profile().SaveDataToLocal();
}

bool DailyQuestManager::HasAnyQuestToClaim() const {
    // A quest has one status at a time, so one that has been claimed is no longer counted here.
    return std::ranges::count(m_CurrentDailyQuests, BaseQuest::Status::Completed, &BaseQuest::GetStatus) > 0;
}

int DailyQuestManager::GetTotalCompletedQuest() const {
    return static_cast<int>(
        std::ranges::count(m_CurrentDailyQuests, BaseQuest::Status::Claimed, &BaseQuest::GetStatus));
}

}  // namespace q7
