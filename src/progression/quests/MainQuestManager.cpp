/*
 * Keeps the main quests filled, running and rewarded. Loading rebuilds them from the saved
 * records, replaces those that cannot be finished and fills the empty slots; claiming puts a new
 * quest in the slot of the old one. Both draw a kind with GetRandomMainQuest and finish it with
 * Commission, then hand the list to the profile. The quests in the list are observers of this
 * manager, so a change of the list has to change the registrations too.
 */
#include "progression/quests/MainQuestManager.h"

#include "core/framework/ChanceTable.h"
#include "core/framework/EventManager.h"
#include "data/Lookup.h"
#include "data/profile/PlayerProfile.h"
#include "progression/quests/QuestKinds.h"

namespace q7 {
namespace {

using namespace QuestKind;

// Given in this order to a new player. LoadMainQuest also uses the array for its three filling
// passes, even when the kinds themselves are drawn at random.
constexpr int kFirstKinds[] = {PassOneLevel, DestroySmallEnemy, DestroyMediumEnemy};
constexpr int kKinds[] = {DestroyEnemy,      DestroyBoss,        UseBooster,        UseSuperBooster,
                          DestroySmallEnemy, DestroyMediumEnemy, DestroyTowerEnemy, PassOneLevel};

std::shared_ptr<BaseQuest> MakeMainQuest(int kind, int rank) {
    auto quest = MakeQuest(kind, rank);
    quest->isMainQuest = true;
    return quest;
}

/// Gives a new quest its slot, and the target and reward of the player's main-quest level.
void Commission(BaseQuest& quest, int slot) {
    // Comes before Accept, because the reward is worked out from the quest's own level and rank.
    quest.GenerateMainQuestByLevel(Profile().m_MainQuestLevel);
    quest.inUserID = slot;
    quest.Accept(MainQuestManager::GetRewards(quest.level, quest.rank));
}

bool IsCampaignFinished() {
    return Profile().GetLevelPass() >= PlayerProfile::LevelMax;
}

/// A quest to pass a level that the campaign does not have could never be finished.
bool IsBeyondCampaign(const BaseQuest& quest) {
    return quest.id == PassOneLevel && quest.targetNumber > PlayerProfile::LevelMax;
}

}  // namespace

void MainQuestManager::LoadMainQuest(QuestList& saved) {
    clearObserver();
    m_MainQuests.clear();
    // Shortens the caller's list as well, not just the copy made here.
    if (saved.size() > kSlots) saved.resize(kSlots);
    for (const auto& record : saved) {
        auto quest = RetypeQuest(*record);
        quest->inUserID = static_cast<int>(m_MainQuests.size());
        // A record without a reward gets one drawn now; its target and progress stay.
        if (quest->rewards.GetAmount() == 0) quest->Accept(GetRewards(quest->level, quest->rank));
        m_MainQuests.push_back(std::move(quest));
    }
    // A second pass, so that CurrentKinds knows all the loaded quests. It still holds the kind
    // being replaced, so the new quest cannot be another level to pass.
    for (auto& quest : m_MainQuests) {
        if (!IsBeyondCampaign(*quest)) continue;
        auto fresh = GetRandomMainQuest(quest->rank, CurrentKinds());
        Commission(*fresh, quest->inUserID);
        quest = std::move(fresh);
    }

    // Taken once before the filling: quests drawn below avoid the loaded kinds, but not each
    // other's.
    const std::vector<int> loadedKinds = CurrentKinds();
    for (const int firstKind : kFirstKinds) {
        if (m_MainQuests.size() == kSlots) break;
        const auto slot = static_cast<int>(m_MainQuests.size());
        auto quest = Profile().IsNewPlayer ? MakeMainQuest(firstKind, slot) : GetRandomMainQuest(slot, loadedKinds);
        Commission(*quest, slot);
        // Both lists share this object, and the copy has to come before the move empties the
        // pointer.
        saved.push_back(quest);
        m_MainQuests.push_back(std::move(quest));
    }
    // Registered only now that replacements are done, so no quest that was dropped above is left
    // as an observer.
    for (const auto& quest : m_MainQuests) addObserver(*quest);
    Profile().SetMainQuests(m_MainQuests);
}

std::shared_ptr<BaseQuest> MainQuestManager::ClaimMainQuest(const BaseQuest& claimed) {
    removeObserver(claimed);
    // Told first, so that Commission reads the main-quest level as it stands after the claim.
    Profile().OnClaimMainQuest();
    // The claimed quest is still in the list, so its kind is excluded and the player gets a
    // different one.
    auto next = GetRandomMainQuest(claimed.rank, CurrentKinds());
    Commission(*next, claimed.inUserID);
    // The assignment below may destroy `claimed` if the list was its last owner, so its rank and
    // slot are read before that and never after.
    if (auto* slot = ElementAt(m_MainQuests, claimed.inUserID, "main quest")) {
        removeObserver(**slot);
        *slot = next;
        addObserver(*next);
        Profile().SetMainQuests(m_MainQuests);
    }
    return next;
}

void MainQuestManager::Notify(MissionTargetID id, const std::string& info) {
    // The quests count first, so listeners to the event find the new progress.
    Subject::Notify(id, info);
    EventManager::TriggerEvent("UpdateMainQuestContent");
}

std::vector<int> MainQuestManager::CurrentKinds() const {
    std::vector<int> kinds;
    kinds.reserve(m_MainQuests.size());
    for (const auto& quest : m_MainQuests) kinds.push_back(quest->id);
    return kinds;
}

// Each kind left has the same weight. Three excluded kinds out of eight leave at least four, even
// when the campaign is finished and passing a level drops out as well.
std::shared_ptr<BaseQuest> MainQuestManager::GetRandomMainQuest(int rank, const std::vector<int>& excludedKinds) {
    ChanceTable<int> kinds;
    for (const int kind : kKinds) {
        if (kind == PassOneLevel && IsCampaignFinished()) continue;
        if (!Contains(excludedKinds, kind)) kinds.addItem(kind, 1);
    }
    return MakeMainQuest(kinds.GetRandomItem(), rank);
}

// For a main quest the rank is its slot, so the third slot has the better table. At level 21 there
// are (21 - 11) / 5 + 1 = 3 steps: 4000 gold or 8 gems, and in the third slot 4800 gold or 9 gems,
// as 9.6 is cut. A star is always a single one.
ItemPackage MainQuestManager::GetRewards(int level, int rank) {
    const bool isHard = rank == 2 || rank == 3;
    ChanceTable<Item> items;
    items.addItem(Item::GOLD, isHard ? 65 : 90);
    items.addItem(Item::GEM, isHard ? 15 : 10);
    items.addItem(Item::STAR, isHard ? 20 : 0);
    const Item item = items.GetRandomItem();
    if (item == Item::STAR) return {item, 1};

    // One step at level 11, and another every five levels from there.
    const int steps = level < 11 ? 0 : (level - 11) / 5 + 1;
    const int amount = item == Item::GOLD ? 1000 + 1000 * steps : 5 + steps;
    return {item, static_cast<int>(static_cast<float>(amount) * (isHard ? 1.2f : 1))};
}

}  // namespace q7
