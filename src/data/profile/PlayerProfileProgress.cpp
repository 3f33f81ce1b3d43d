// Stars, scores, passed levels, and the counters behind quests, achievements and duel ranks.

#include "core/framework/EventManager.h"
#include "data/Lookup.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/Platform.h"

namespace q7 {
namespace {

// Each claim in OnClaimMainQuest is worth one point, so ten claims make a level.
constexpr int kExperiencePerMainQuestLevel = 10;
constexpr int kEndlessMissionsPerWorld = 5;

/// The points at which each duel level begins.
constexpr int kPvPLevels[] = {0,     50,    100,   200,    500,    1000,   2000,   5000,
                              10000, 20000, 50000, 100000, 200000, 500000, 1000000};

/// 0 at the top level.
int NextPvPThreshold(int points) {
    // upper_bound finds the first threshold strictly above the points, so 50 points already aim at
    // 100. The search needs kPvPLevels in ascending order.
    const int* next = std::ranges::upper_bound(kPvPLevels, points);
    return next == std::end(kPvPLevels) ? 0 : *next;
}

}  // namespace

// Levels count from one and the list from zero. A level without an entry returns before the
// recount and the save.
void PlayerProfile::SetStar(int mission, bool completed, int level, GameMode mode) {
    LevelStars* stars = ElementAt(m_LevelStars, level - 1, "level");
    if (!stars) return;
    stars->Set(mode, mission, completed);
    UpdateTotalStar();
    SaveDataToLocal();
}

// Rebuilds the total from the stored flags instead of adding to it, so setting the same mission
// twice cannot count it twice. The notification carries no number, so the total must be complete
// before it goes out.
int PlayerProfile::UpdateTotalStar() {
    m_TotalStar = 0;
    for (const LevelStars& stars : m_LevelStars) m_TotalStar += stars.Count();
    ProfileManager::Instance()->NotifiAchievement(MissionTargetID::COLLECTED_STAR);
    return m_TotalStar;
}

// The offset is kept apart from m_TotalStar, so the recount in UpdateTotalStar cannot wipe it.
int PlayerProfile::AddOffsetStar(int stars) {
    m_OffsetStar = SaturatingAdd(m_OffsetStar, stars);
    EventManager::TriggerEvent("UpdateStar");
    SaveDataToLocal();
    return m_TotalStar;
}

void PlayerProfile::AddStarAllLevel(int stars) {
    m_TotalStar = SaturatingAdd(m_TotalStar, stars);
    SaveDataToLocal();
}

int PlayerProfile::GetTotalStarByLevel(int level) const {
    const auto [normal, hard, crazy] = GetStarProgressByLevel(level);
    return normal + hard + crazy;
}

std::array<int, 3> PlayerProfile::GetStarProgressByLevel(int level) const {
    const LevelStars* stars = ElementAt(m_LevelStars, level - 1, "level");
    // The empty braces give three zeros, which makes GetTotalStarByLevel return 0 for an unknown
    // level.
    if (!stars) return {};
    return {stars->Count(GameMode::NORMAL), stars->Count(GameMode::HARD), stars->Count(GameMode::CRAZY)};
}

// Returns the flags of one mode, whereas GetStarProgressByLevel returns one count for each mode.
std::array<int, 3> PlayerProfile::GetStarProgressByLevelAndMode(int level, GameMode mode) const {
    const LevelStars* stars = ElementAt(m_LevelStars, level - 1, "level");
    return stars ? stars->Of(mode) : LevelStars::Flags{};
}

// Overwrites the stored score even with a lower one and does not save; both are left to the
// caller.
void PlayerProfile::SetScoresByLevel(int level, GameMode mode, double score) {
    if (auto* scores = ElementAt(m_ScoresByLevel, level - 1, "level")) scores->at(static_cast<size_t>(mode)) = score;
}

double PlayerProfile::GetScoresByLevel(int level, GameMode mode) const {
    return ValueAt(m_ScoresByLevel, level - 1, "level").at(static_cast<size_t>(mode));
}

// Replays return false without a save or an analytics event. With index 4, level 5 moves it to 5
// and returns true, while level 4 changes nothing.
bool PlayerProfile::PassedLevel(int level) {
    if (level <= m_IndexLevelPass) return false;
    ++m_IndexLevelPass;
    // Claimed quests may already have put the main quest level ahead of the passed levels, so it
    // is only ever raised here.
    m_MainQuestLevel = std::max(m_MainQuestLevel, m_IndexLevelPass);
    SaveDataToLocal();
    Platform::Analytics().LogEvent("Level", "Pass", std::to_string(m_IndexLevelPass));
    return true;
}

void PlayerProfile::SetSelectedGameModeByLevel(int level, GameMode mode) {
    if (int* chosen = ElementAt(m_SelectedGameModeList, level - 1, "level")) *chosen = static_cast<int>(mode);
}

GameMode PlayerProfile::GetSelectedGameModeByLevel(int level) const {
    const int chosen = ValueAt(m_SelectedGameModeList, level - 1, "level");
    // The list holds plain integers that also come from the save, so a number outside the modes is
    // pulled to the nearest end: -1 becomes mode 0.
    return static_cast<GameMode>(std::clamp(chosen, 0, static_cast<int>(GameMode::CRAZY)));
}

void PlayerProfile::IncreaseDestroyedEnemy(int kills) {
    m_TotalDestroyedEnemy = SaturatingAdd(m_TotalDestroyedEnemy, kills);
    m_LastDestroyedEnemyAmount = SaturatingAdd(m_LastDestroyedEnemyAmount, kills);
    const Ref<ProfileManager> manager = ProfileManager::Instance();
    if (m_SelectedPlayMode == PlayMode::PM_ENDLESS || m_SelectedPlayMode == PlayMode::PM_PVP) {
        m_EndlessHighestScores = std::max(m_EndlessHighestScores, m_LastDestroyedEnemyAmount);
        // Sends the running amount, not this call's kills: with 40 counted and 3 more, the text is
        // "43".
        manager->NotifOutsideQuest(MissionTargetID::DESTROY_ENDLESSMODE_ENEMY,
                                   std::to_string(m_LastDestroyedEnemyAmount));
    }
    manager->NotifiAchievement(MissionTargetID::TOTAL_DESTROYED);
    manager->NotifOutsideQuest(MissionTargetID::DESTROY_ENEMY, "1");
}

void PlayerProfile::IncreaseKilledBoss(int kills) {
    m_TotalKilledBoss = SaturatingAdd(m_TotalKilledBoss, kills);
    ProfileManager::Instance()->NotifiAchievement(MissionTargetID::DESTROY_BOSS);
    ProfileManager::Instance()->NotifOutsideQuestKillEnemy(EnemyType::BOSS, 1);
}

// Stops at zero: 2 left and 5 to skip leaves 0.
void PlayerProfile::ConsumeSuggestSkipTime(int skips) {
    if (m_SuggestSkipTime > 0) m_SuggestSkipTime = std::max(m_SuggestSkipTime - skips, 0);
}

int PlayerProfile::GetAchievementLevel(int id) const {
    return ValueAt(m_Achievements, id - 1, "achievement");
}

void PlayerProfile::LevelUpAchievement(int id) {
    if (int* level = ElementAt(m_Achievements, id - 1, "achievement")) *level = SaturatingAdd(*level, 1);
}

void PlayerProfile::CompleteAchievement(int id) {
    if (int* completed = ElementAt(m_CompletedAchievements, id - 1, "achievement")) *completed = 1;
}

bool PlayerProfile::IsCompletedAchievement(int id) const {
    return ValueAt(m_CompletedAchievements, id - 1, "achievement") == 1;
}

// The tenth claim raises the counter from 9 to 10, which fails the test, resets it to 0 and adds a
// level.
void PlayerProfile::OnClaimMainQuest() {
    if (++m_MainQuestExperience < kExperiencePerMainQuestLevel) return;
    m_MainQuestExperience = 0;
    m_MainQuestLevel = SaturatingAdd(m_MainQuestLevel, 1);
}

// Copies only as many quests as both lists have. The number of slots stays the same, and slots
// beyond the given list keep their quest.
void PlayerProfile::SetMainQuests(const QuestList& quests) {
    for (size_t i = 0; i < std::min(quests.size(), m_MainQuests.size()); ++i) m_MainQuests[i] = quests[i];
}

int PlayerProfile::GetCurrentEndlessTarget() const {
    return GameData::GetNextTargetEndlessMission2(m_EndlessLevel);
}

int PlayerProfile::GetCurrentEndlessProgress() const {
    return m_TotalDestroyedEnemyEndlessMode - GameData::GetNextTargetEndlessMission(m_EndlessLevel);
}

// Takes each mission's target off the total kills until nothing is left. With targets of 10 and
// 20, 25 kills leave 15, then -5, so two missions were entered.
int PlayerProfile::GetMinLevelOfEndlessMode() const {
    int missions = 0;
    for (int rest = m_TotalDestroyedEnemyEndlessMode; rest > 0; ++missions) {
        rest -= GameData::GetNextTargetEndlessMission2(missions);
    }
    // The sixth mission gives 5 / 5 = 1. With no kills, -1 / 5 truncates to 0, so the result is
    // not negative.
    return (missions - 1) / kEndlessMissionsPerWorld;
}

std::string PlayerProfile::GetCurrentEndlessMissionProgress(int kills) const {
    const int target = GetCurrentEndlessTarget();
    // Shows progress within the current round of the target: 120 kills against 50 read "20/50".
    // The test for a positive target avoids a remainder by zero.
    return fmt::format("{}/{}", target > 0 ? kills % target : kills, target);
}

void PlayerProfile::SavePvPInformation(int points, bool won) {
    m_pvp_point = std::max(0, SaturatingAdd(m_pvp_point, points));
    (won ? m_pvp_win : m_pvp_lose) += 1;
    // A float keeps the division below from truncating: 3 wins in 4 duels give 75, where whole
    // numbers would give 0.
    const float duels = m_pvp_win + m_pvp_lose;
    m_win_rate = duels > 0 ? m_pvp_win / duels * 100 : 0;
    // Must follow the point change, since level and icon derive from it. The save happens at the
    // end of this chain, in UpPvPRankIDIconByPvPLevel.
    UpPvPLevelByPvPPoint(m_pvp_point);
}

int PlayerProfile::UpPvPLevelByPvPPoint(int points) {
    // The distance counts the thresholds already reached: 120 points have passed 0, 50 and 100,
    // which is level 3. The lower limit of 1 covers negative points.
    m_pvp_level = std::max(1, static_cast<int>(std::ranges::upper_bound(kPvPLevels, points) - std::begin(kPvPLevels)));
    UpPvPRankIDIconByPvPLevel(m_pvp_level);
    return m_pvp_level;
}

void PlayerProfile::UpPvPRankIDIconByPvPLevel(int level) {
    m_rank_icon_id = level - 1;
    SaveDataToLocal(false);
}

std::string PlayerProfile::GetProgressRankString() const {
    return fmt::format("{}/{}", m_pvp_point, NextPvPThreshold(m_pvp_point));
}

float PlayerProfile::GetProgressRank() const {
    const int threshold = NextPvPThreshold(m_pvp_point);
    // Measured from zero, not from the start of the level: 120 points towards 200 give 0.6. The
    // zero test keeps the top level from dividing by zero.
    return threshold == 0 ? 0 : static_cast<float>(m_pvp_point) / static_cast<float>(threshold);
}

}  // namespace q7
