/*
 * Builds one achievement per known catalogue row and lets the inherited Notify pass progress on to
 * them. The row's id picks a class, which ties together a notification, a profile counter and a
 * source of targets. Load initialises each object, registers it as an observer and stores it in
 * the list that owns it, so the two lists are always rebuilt together.
 */
#include "progression/achievements/AchievementManager.h"

#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"

namespace q7 {
namespace {

using Tier = Achievement::Tier;
using enum MissionTargetID;

// Each pair is a target and its gems, and the index is the saved level: level 2 here asks for 5000
// and pays 10. Inserting or removing a row shifts what levels already saved stand for.
constexpr Tier kEnemyTiers[] = {{1000, 5},     {2000, 5},     {5000, 10},    {10000, 15},  {20000, 20},
                                {50000, 25},   {100000, 30},  {200000, 35},  {500000, 40}, {1000000, 45},
                                {2000000, 50}, {5000000, 50}, {10000000, 50}};
constexpr Tier kBossTiers[] = {{1, 5}, {10, 10}, {50, 15}, {100, 20}, {200, 30}, {500, 40}, {1000, 50}, {2000, 60}};
constexpr Tier kSkillTiers[] = {{1, 5}, {3, 10}, {5, 20}, {10, 30}, {15, 40}};
// Shared by the main ship, sub ship and core power kinds, so a change here affects all three.
constexpr Tier kUpgradeTiers[] = {{5, 5},     {10, 10},   {25, 25},   {50, 50},   {75, 75},  {100, 100},
                                  {125, 125}, {150, 150}, {175, 175}, {200, 200}, {250, 250}};
constexpr Tier kGameTiers[] = {{10, 5},    {20, 10},   {50, 15},    {100, 20},   {200, 20},   {500, 25},   {1000, 30},
                               {2000, 35}, {5000, 40}, {10000, 45}, {20000, 45}, {50000, 50}, {100000, 50}};
constexpr Tier kDuelTiers[] = {{10, 5},      {20, 10},     {50, 15},     {100, 20},    {200, 20},   {500, 25},
                               {1000, 30},   {2000, 35},   {5000, 40},   {10000, 45},  {20000, 50}, {50000, 50},
                               {100000, 55}, {200000, 55}, {500000, 60}, {1000000, 60}};

/// The kinds differ in the notification they wake on, the counter they read and their tiers.
template <MissionTargetID Target, int (PlayerProfile::*Counter)() const, const auto& Tiers>
class CounterAchievement : public Achievement {
public:
    // Tiers refers to an array with static storage, so the span that the base keeps stays valid.
    CounterAchievement() : Achievement(Target, Tiers) {}

protected:
    int ReadCounter() const override { return (Profile().*Counter)(); }
};

using DestroyEnemyAchievement =
    CounterAchievement<TOTAL_DESTROYED, &PlayerProfile::GetTotalDestroyedEnemy, kEnemyTiers>;
using KilledBossAchievement = CounterAchievement<DESTROY_BOSS, &PlayerProfile::GetTotalKilledBoss, kBossTiers>;
using UnlockedSkillAchievement = CounterAchievement<UNLOCKED_SKILL, &PlayerProfile::GetTotalUnlockedSkill, kSkillTiers>;
using UpgradeMainShipAchievement =
    CounterAchievement<UPGRADE_MAINSHIP, &PlayerProfile::GetTotalUpgradedMainShipLevel, kUpgradeTiers>;
using UpgradeSubShipAchievement =
    CounterAchievement<UPGRADE_SUBSHIP, &PlayerProfile::GetTotalUpgradedSubShipLevel, kUpgradeTiers>;
using UpgradeCorePowerAchievement =
    CounterAchievement<UPGRADE_COREPOWER, &PlayerProfile::GetTotalUpgradedPowerCoreLevel, kUpgradeTiers>;
/// No notification wakes it: its progress is read whenever it is tested.
class TotalPlayedTimeAchievement
    : public CounterAchievement<PLAY_TIME, &PlayerProfile::GetTotalPlayedGame, kGameTiers> {
public:
    void onNotify(MissionTargetID /*target*/, const std::string& /*info*/) override {}
};
using TotalWonPvPModeAchievement = CounterAchievement<WON_PVP, &PlayerProfile::GetTotalWonPvPGame, kDuelTiers>;

/// Its levels follow a formula, and in effect never end.
class CollectedStar : public Achievement {
public:
    // The empty table would leave maxLevel at -1, which init cannot use as the upper bound of its
    // clamp.
    CollectedStar() : Achievement(COLLECTED_STAR, {}) { maxLevel = 9999; }

protected:
    int ReadCounter() const override { return Profile().GetTotalStar(); }
    // Replaces the table lookup, which would index an empty span. Level 0 asks for 5 stars and
    // pays 5 gems; level 3 asks for 35 and pays 20.
    void UpdateAchievementInfo() override {
        targetNum = 10 * level + 5;
        reward = 5 * level + 5;
    }
};

// The cases are catalogue ids. An unknown id gives null, and Load skips that row.
std::unique_ptr<Achievement> MakeAchievement(int id) {
    switch (id) {
        case 1: return std::make_unique<DestroyEnemyAchievement>();
        case 2: return std::make_unique<KilledBossAchievement>();
        case 3: return std::make_unique<CollectedStar>();
        case 4: return std::make_unique<UnlockedSkillAchievement>();
        case 5: return std::make_unique<UpgradeMainShipAchievement>();
        case 6: return std::make_unique<UpgradeSubShipAchievement>();
        case 7: return std::make_unique<UpgradeCorePowerAchievement>();
        case 8: return std::make_unique<TotalPlayedTimeAchievement>();
        case 9: return std::make_unique<TotalWonPvPModeAchievement>();
        default: return nullptr;
    }
}

}  // namespace

void AchievementManager::Load() {
    // The observers are plain pointers into the list, so they go before the objects they point to
    // are destroyed.
    clearObserver();
    m_AchievementList.clear();
    for (const AchievementInfo& info : Catalogue().m_AchievementInfos) {
        auto achievement = MakeAchievement(info.id);
        if (!achievement) continue;
        achievement->init(info);
        addObserver(*achievement);
        // Moving the unique_ptr does not move the achievement itself, so the observer pointer
        // registered above stays valid.
        m_AchievementList.push_back(std::move(achievement));
    }
}

Achievement* AchievementManager::GetAchievementByID(int id) const {
    const auto found = std::ranges::find(m_AchievementList, id, &Achievement::id);
    return found == m_AchievementList.end() ? nullptr : found->get();
}

bool AchievementManager::AnyToClaim() {
    return std::ranges::any_of(m_AchievementList, [](const auto& achievement) {
        // IsCompleted reads the counter afresh, so this also finds progress that no notification
        // announced, such as games played.
        return achievement->IsCompleted() && !achievement->isClaimed &&
               !Profile().IsCompletedAchievement(achievement->id);
    });
}

}  // namespace q7
