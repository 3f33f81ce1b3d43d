/*
 * Creates quests by kind number and defines where the kinds differ: what a notification adds and
 * how the target follows the main-quest level. One table links a kind to its class, notification
 * and text, and both MakeQuest and RetypeQuest look it up through FindKind. The target methods
 * share Growing for the level and ByRank for the difficulty. Counting goes through OnCollect, save
 * for the kinds that keep a best value or read the profile.
 */
#include "progression/quests/QuestKinds.h"

#include "data/GameText.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace q7 {
namespace {

using enum MissionTargetID;

// Gives the classes one common signature, so that the table can hold plain function pointers.
template <class T>
std::shared_ptr<BaseQuest> Create() {
    return std::make_shared<T>();
}

struct Kind {
    std::shared_ptr<BaseQuest> (*create)();
    MissionTargetID target;
    int textID;
};

/// In the order of QuestKind.
constexpr Kind kKinds[] = {
    {Create<Quest_DestroyEnemy>, DESTROY_ENEMY, 191},
    {Create<Quest_DestroyBoss>, DESTROY_BOSS, 197},
    {Create<Quest_WinLevel>, PASSED_LEVEL, 192},
    {Create<Quest_UseBooster>, USE_BOOSTER, 193},
    {Create<Quest_UseSuperBooster>, USE_SUPERBOOSTER, 194},
    {Create<Quest_PlayEndlessMode>, PLAY_ENDLESS, 195},
    {Create<Quest_ReachDestroyedEnemyEndlessMode>, DESTROY_ENDLESSMODE_ENEMY, 196},
    {Create<Quest_UpgradeMainShip>, UPGRADE_MAINSHIP, 227},
    {Create<Quest_UpgradeTinyShip>, UPGRADE_SUBSHIP, 228},
    {Create<Quest_UpgradePowerCore>, UPGRADE_COREPOWER, 229},
    {Create<Quest_DestroyMediumEnemy>, DESTROY_MEDIUM, 288},
    {Create<Quest_DestroySmallEnemy>, DESTROY_SMALL, 287},
    {Create<Quest_PassOneLevel>, PASSED_ONE_LEVEL, 289},
    {Create<Quest_PvPPlayTime>, PLAY_PVP, 290},
    {Create<Quest_DestroyTowerEnemy>, DESTROY_TOWER, 291},
};

/// By PreBoosterType.
constexpr Item kBoosterItems[] = {Item::BOOSTER_B, Item::BOOSTER_DOUBLEGOLD, Item::BOOSTER_MAGNET, Item::BOOSTER_HP};

// Kinds count from 1 and the table from 0: kind 1 is entry 0. Zero, negative and too large
// numbers, which a record might hold, give null.
const Kind* FindKind(int kind) {
    return kind >= 1 && kind <= std::ssize(kKinds) ? &kKinds[kind - 1] : nullptr;
}

int Parameter(const Quest& quest, size_t index) {
    // A quest without the parameter reads it as 0 and not past the end of the vector.
    return index < quest.subParameters.size() ? quest.subParameters[index] : 0;
}

/// `base`, and `step` more for every five levels beyond `from`.
int Growing(int level, int base, int step, int from = 10) {
    // Whole steps only: for base 100 and step 100, level 14 still gives 100 and level 23 gives 100
    // + 13 / 5 * 100 = 300. Levels below `from` stay at the base.
    return base + std::max(level - from, 0) / 5 * step;
}

int ByRank(int target, int rank) {
    const float factor = rank == 3 ? 2 : rank == 2 ? 1.5f : 1;
    // The fraction is cut: a target of 5 becomes 7 at rank 2 and 10 at rank 3.
    return static_cast<int>(static_cast<float>(target) * factor);
}

}  // namespace

std::shared_ptr<BaseQuest> MakeQuest(int kind, int rank) {
    const Kind* known = FindKind(kind);
    auto quest = known ? known->create() : Create<BaseQuest>();
    quest->id = kind;
    quest->rank = rank;
    // An unknown kind keeps its number and rank, but has the default target and text.
    if (known) {
        quest->targetID = known->target;
        quest->descriptionID = known->textID;
    }
    // The parameter is an index into kBoosterItems, which Count later compares with the type in
    // the notification.
    if (kind == QuestKind::UseBooster)
        quest->subParameters = {Random::Range(0, static_cast<int>(std::size(kBoosterItems)))};
    if (kind == QuestKind::UseSuperBooster) quest->subParameters = {Random::Range(0, 2)};
    return quest;
}

std::shared_ptr<BaseQuest> RetypeQuest(const BaseQuest& record) {
    const Kind* known = FindKind(record.id);
    // The copy that follows assigns the shared base part only, so the object keeps the class
    // created here and with it the overrides of its kind.
    auto quest = known ? known->create() : Create<BaseQuest>();
    *quest = record;
    // The bonus of the record is not carried over; a caller that wants one sets it again after
    // this.
    quest->SetBonusPercent(0);
    return quest;
}

int Quest_DestroyEnemy::GetTargetByLevel(int mainQuestLevel) const {
    return ByRank(Growing(mainQuestLevel, 100, 100), rank);
}

int Quest_DestroyBoss::GetTargetByLevel(int mainQuestLevel) const {
    // At level 20 and rank 3 this is 4 + 10 / 5 * 2 = 8, doubled to 16.
    return ByRank(Growing(mainQuestLevel, 4, 2), rank);
}

std::string Quest_WinLevel::GetDescription() const {
    return FormatGameText(descriptionID, {targetNumber, Parameter(*this, 0), Parameter(*this, 1)});
}

void Quest_WinLevel::Count(const std::string& info) {
    const auto won = ParseInt(info);
    // Both ends of the range count. Text that is not a number is ignored.
    if (won && *won >= Parameter(*this, 0) && *won <= Parameter(*this, 1)) OnCollect(1);
}

int Quest_UseBooster::GetTargetByLevel(int mainQuestLevel) const {
    // Grows by one for every ten levels: level 25 gives 7, and 10 at rank 2.
    return ByRank(5 + mainQuestLevel / 10, rank);
}

std::optional<Item> Quest_UseBooster::GetRequiredItem() const {
    const int type = Parameter(*this, 0);
    // An index outside the table falls back to the shield instead of reading past the end.
    return type >= 0 && type < std::ssize(kBoosterItems) ? kBoosterItems[type] : Item::SUPER_SHIELD;
}

void Quest_UseBooster::Count(const std::string& info) {
    // Text that does not parse equals no parameter and so counts nothing. The super booster quest
    // inherits this comparison with its own parameter.
    if (ParseInt(info) == Parameter(*this, 0)) OnCollect(1);
}

std::optional<Item> Quest_UseSuperBooster::GetRequiredItem() const {
    const bool isBoom = Parameter(*this, 0) == static_cast<int>(SuperPreBoosterType::SUPER_BOOM);
    return isBoom ? Item::SUPER_BOOM : Item::SUPER_SHIELD;
}

int Quest_ReachDestroyedEnemyEndlessMode::GetTargetByLevel(int mainQuestLevel) const {
    return Growing(mainQuestLevel, 100, 100);
}

void Quest_ReachDestroyedEnemyEndlessMode::Count(const std::string& info) {
    const auto kills = ParseInt(info);
    // A run replaces the count and is not added to it: after 80, a run of 120 gives 120 and a
    // later 90 changes nothing. OnCollect would add and stop at the target, so it is passed by and
    // OnAdvanced called directly.
    if (!kills || *kills <= collected) return;
    collected = *kills;
    OnAdvanced();
}

int Quest_DestroyMediumEnemy::GetTargetByLevel(int mainQuestLevel) const {
    return ByRank(Growing(mainQuestLevel, 10, 10), rank);
}

int Quest_DestroySmallEnemy::GetTargetByLevel(int mainQuestLevel) const {
    // Starts to grow far later than the others: 100 up to level 104, 200 from level 105.
    return ByRank(Growing(mainQuestLevel, 100, 100, 100), rank);
}

int Quest_PassOneLevel::GetTargetByLevel(int /*mainQuestLevel*/) const {
    // With 12 levels passed the target is level 13, and IsCompleted turns true when the profile
    // reaches it.
    return Profile().GetLevelPass() + 1;
}
bool Quest_PassOneLevel::IsCompleted() const {
    return Profile().GetLevelPass() >= targetNumber;
}

void Quest_PassOneLevel::Count(const std::string& /*info*/) {
    // The level is marked passed before the notification goes out, so there is only the news left to give.
    if (IsCompleted()) OnAdvanced();
}

int Quest_PvPPlayTime::GetTargetByLevel(int /*mainQuestLevel*/) const {
    // Depends on the rank alone; the main-quest level has no effect.
    return rank == 3 ? 10 : rank == 2 ? 5 : 3;
}

}  // namespace q7
