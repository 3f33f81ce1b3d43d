// The lists and numbers of a profile just read, each held to what play can make of it. An edited or damaged file then
// cannot overflow a counter, open levels beyond the campaign, give a part or a skill a level that the tables do not
// have, or hold the start up with millions of entries.

#include <map>
#include <set>

#include "data/catalogue/GameData.h"
#include "data/profile/Bounds.h"
#include "data/profile/PlayerProfile.h"
#include "progression/quests/BaseQuest.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MainQuestManager.h"

namespace q7 {
namespace {

constexpr int kTopPvPLevel = 15;
constexpr int kMostCarriedSuperBoosters = 3;
constexpr int kMostDailyQuests = 5;
constexpr int kMostRevives = 3;
constexpr int kMostQuestRank = 3;
constexpr int kMainQuestsPerLevel = 10;
/// Quest targets and rewards grow with these levels; far beyond them they would no longer fit in an int.
constexpr int kTopMainQuestLevel = 100'000;
constexpr int kTopEndlessLevel = 300;

constexpr PartType kPartTypes[] = {PartType::MAIN, PartType::SUB, PartType::COREPOWER};
/// A shield and a boom.
constexpr size_t kSuperPreBoosterTypes = 2;
/// Each of the parts of the new player is there, whatever the tables hold.
constexpr size_t kStartingParts = 2;
/// Old skills, which the load turns into cards.
constexpr size_t kOldSkills = 6;
/// Purchases of any one pack, far more than anyone makes.
constexpr size_t kMostBuysOfAPack = 1000;

/// Keeps the first entry of each key, and no more than `most` entries in all, in one pass.
template <class List, class Key>
void KeepFirstOfEach(List& list, size_t most, Key key) {
    std::set<std::invoke_result_t<Key, const typename List::value_type&>> seen;
    List kept;
    for (auto& entry : list) {
        if (kept.size() == most) break;
        if (seen.insert(key(entry)).second) kept.push_back(std::move(entry));
    }
    list = std::move(kept);
}

/// The earliest `kMostBuysOfAPack` purchases of each pack, in their order and no more than `most` in all, with the
/// product of each purchase kept and the places whose points were granted moved along with their purchases.
void KeepEarliestPurchases(std::vector<int>& packs, std::vector<std::string>& products, std::vector<int>& granted,
                           size_t most) {
    std::map<int, size_t> buys;
    // The new place of each purchase, or -1 for one that is dropped.
    std::vector<int> movedTo(packs.size(), -1);
    size_t kept = 0;
    size_t keptProducts = 0;
    for (size_t place = 0; place < packs.size() && kept < most; ++place) {
        if (++buys[packs[place]] > kMostBuysOfAPack) continue;
        movedTo[place] = static_cast<int>(kept);
        packs[kept] = packs[place];
        // An older save has fewer products than purchases, and they are the first ones.
        if (place < products.size()) {
            if (keptProducts != place) products[keptProducts] = std::move(products[place]);
            ++keptProducts;
        }
        ++kept;
    }
    packs.resize(kept);
    products.resize(keptProducts);
    std::vector<int> grantedKept;
    std::set<int> seen;
    for (const int place : granted) {
        if (place < 0 || std::cmp_greater_equal(place, movedTo.size()) || movedTo[place] < 0) continue;
        // Each place once.
        if (seen.insert(movedTo[place]).second) grantedKept.push_back(movedTo[place]);
    }
    granted = std::move(grantedKept);
}

template <class List>
void AtMost(List& list, size_t most) {
    if (list.size() > most) list.resize(most);
}

size_t PartsInCatalogue(PartType type) {
    const GameData& data = Catalogue();
    if (type == PartType::SUB) {
        return std::max({data.GetSubFighterInfos().size(), data.m_UnlockSubCondition.size(), kStartingParts});
    }
    if (type == PartType::COREPOWER) {
        return std::max({data.m_ShieldPartInfoList.size(), data.m_UnlockCorePowerCondition.size(), kStartingParts});
    }
    return std::max({data.GetFighterInfos().size(), data.m_UnlockMainCondition.size(), kStartingParts});
}

void Within(int& value, int lowest, int highest) {
    value = std::clamp(value, lowest, highest);
}

void Count(int& value) {
    Within(value, 0, kMostOfACount);
}

void Total(double& value) {
    value = std::clamp(value, 0.0, kMostOfATotal);
}

/// A mark that is read only as "is it `set`".
void Mark(int& value, int set) {
    value = value == set ? set : 1 - set;
}

int TopRank() {
    const auto& ranks = Catalogue().m_MachineRankConfigs;
    return ranks.empty() ? 1 : std::max(ranks.rbegin()->first, 1);
}

int TopVipRank() {
    int top = 0;
    for (const VipPackage& rank : Catalogue().m_VipPackages) top = std::max(top, rank.id);
    return top;
}

void Bound(MachinePart& part, PartType type, int topRank) {
    Within(part.rank, 1, topRank);
    part.maxLevel = part.rank > 1 ? MachinePart::kMaxRankedLevel : MachinePart::kMaxLevel;
    Within(part.level, 0, part.maxLevel);
    Count(part.piece);
    part.partType = type;
}

void Bound(BaseQuest& quest) {
    Count(quest.targetNumber);
    Count(quest.collected);
    Within(quest.level, 0, kTopMainQuestLevel);
    Within(quest.rank, 0, kMostQuestRank);
    Count(quest.rewards.amount);
}

}  // namespace

void PlayerProfile::BoundLoadedLists() {
    const GameData& data = Catalogue();
    const auto levels = static_cast<size_t>(LevelMax);
    AtMost(m_LevelStars, levels);
    AtMost(m_ScoresByLevel, levels);
    AtMost(m_SelectedGameModeList, levels);
    AtMost(m_Achievements, kAchievements);
    AtMost(m_CompletedAchievements, kAchievements);
    AtMost(m_CurrentUsingParts, std::size(kPartTypes));
    AtMost(m_DefaultUsingParts, std::size(kPartTypes));
    AtMost(m_PreBoosters, m_UsingPreBoost.size());
    AtMost(m_SuperPreBooster, kSuperPreBoosterTypes);

    const auto id = [](const auto& entry) { return entry.id; };
    for (const PartType type : kPartTypes) KeepFirstOfEach(PartsOf(type), PartsInCatalogue(type), id);
    KeepFirstOfEach(m_Skills, data.GetListSkillInfo().size() + kOldSkills, id);
    KeepFirstOfEach(m_Cards, data.GetCardInfoList().size() * CardInfo::kMaxLevel,
                    [](const Card& card) { return std::pair(card.id, card.level); });

    AtMost(m_DailyQuests, DailyQuestManager::kSlots);
    AtMost(m_MainQuests, MainQuestManager::kSlots);
    for (QuestList* quests : {&m_DailyQuests, &m_MainQuests}) {
        for (const std::shared_ptr<BaseQuest>& quest : *quests) {
            if (quest) AtMost(quest->subParameters, kMostQuestParameters);
        }
    }

    const auto itself = [](int number) { return number; };
    KeepFirstOfEach(m_ClaimedOnlineReward, data.GetOnlinePackages().size(), itself);
    KeepFirstOfEach(m_ClaimedVip, data.m_VipPackages.size(), itself);
    KeepEarliestPurchases(m_BoughtPack, m_BoughtProducts, m_ExecutedPack, MostPurchases());
}

size_t PlayerProfile::MostPurchases() {
    const GameData& data = Catalogue();
    return (data.GetIAPList().size() + data.GetSaleIAPPackage().size()) * kMostBuysOfAPack;
}

void PlayerProfile::BoundLoadedNumbers() {
    for (int* count : {&m_Gold,
                       &m_Diamond,
                       &m_ReselectFreeTime,
                       &m_ReviveFreeTime,
                       &m_PvPRank,
                       &m_VipPoint,
                       &m_RemainingSpinTime,
                       &m_OwnerSpinTime,
                       &m_FreeSpinReloadTime,
                       &m_TotalBoughtGem,
                       &m_TotalStorageNormalBox,
                       &m_TotalStorageEpicBox,
                       &m_OffsetStar,
                       &m_CheckCoolDownDoubleFirstGem,
                       &m_TotalDefaultGame,
                       &m_TotalGotPremiumGift,
                       &m_pvp_point,
                       &m_TotalDestroyedEnemy,
                       &m_TotalKilledBoss,
                       &m_TotalPlayedGame,
                       &m_TotalWonPvPGame,
                       &m_TotalDestroyedEnemyEndlessMode,
                       &m_EndlessHighestScores,
                       &m_SaveCount}) {
        Count(*count);
    }
    for (int* level : {&m_OnceMainWeaponLevel, &m_OnceSubShipLevel, &m_OnceShieldLevel}) {
        Within(*level, 1, MachinePart::kMaxRankedLevel);
    }
    Within(m_SelectedLevel, 1, LevelMax);
    Within(m_IndexLevelPass, 0, LevelMax);
    if (m_SelectedControlMode != ControlMode::TOUCH) m_SelectedControlMode = ControlMode::DRAG;
    for (int* mark : {&m_DoubleGoldState, &m_HasRemoveAds, &m_PermanentReselect}) Mark(*mark, 1);
    Mark(m_UsingThisReplaceTime, 0);
    Within(m_CurrentDailyGift, 0, kDailyGiftDays);
    Within(m_DailyGiftIndex, 0, kDailyGiftDays - 1);
    Within(m_EndlessLevel, 1, kTopEndlessLevel);
    Within(m_MaxCarriableSuperShield, 1, kMostCarriedSuperBoosters);
    Within(m_MaxCarriableSuperBoom, 1, kMostCarriedSuperBoosters);
    Within(m_MaxDailyQuestAmount, 1, kMostDailyQuests);
    Within(m_MaxReviveTime, 1, kMostRevives);
    Within(m_VipRank, 0, TopVipRank());
    Within(m_pvp_level, 1, kTopPvPLevel);
    Within(m_rank_icon_id, 0, kTopPvPLevel - 1);
    Within(m_UpgradeDiscountPer, 0, 100);
    Within(m_MainQuestLevel, 0, kTopMainQuestLevel);
    Within(m_MainQuestExperience, 0, kMainQuestsPerLevel - 1);
    m_win_rate = std::clamp(m_win_rate, 0.0f, 100.0f);
    for (float* duels : {&m_pvp_win, &m_pvp_lose}) *duels = std::clamp(*duels, 0.0f, static_cast<float>(kMostOfACount));
    Total(m_CurrentOnlineTime);
    Total(m_TotalPlayTime);

    for (std::vector<int>* counts : {&m_Achievements, &m_PreBoosters, &m_SuperPreBooster}) {
        for (int& count : *counts) Count(count);
    }
    for (int& completed : m_CompletedAchievements) Mark(completed, 1);
    for (int& mode : m_SelectedGameModeList) Within(mode, 0, static_cast<int>(GameMode::CRAZY));
    for (auto& scores : m_ScoresByLevel) {
        for (double& score : scores) Total(score);
    }

    const int topRank = TopRank();
    for (const PartType type : {PartType::MAIN, PartType::SUB, PartType::COREPOWER}) {
        for (MachinePart& part : PartsOf(type)) Bound(part, type, topRank);
    }
    for (Skill& skill : m_Skills) Within(skill.level, 1, SkillInfo::kMaxLevel);
    for (Card& card : m_Cards) Within(card.level, 1, CardInfo::kMaxLevel);
    for (QuestList* quests : {&m_DailyQuests, &m_MainQuests}) {
        for (const std::shared_ptr<BaseQuest>& quest : *quests) {
            if (quest) Bound(*quest);
        }
    }
}

}  // namespace q7
