// The load order, the look-ups by id and the game's formulas.

#include "data/catalogue/GameData.h"

#include "core/flow/GameManager.h"
#include "data/Lookup.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Random.h"

namespace q7 {
namespace {

constexpr int kMainShipPowerCard = 5;
constexpr int kSubShipPowerCard = 6;
constexpr int kSubShipPowerFactor = 4;

/// In percent: 100, plus the bonus of every rank reached.
float RankFactor(const GameData& data, int rank) {
    // Bonuses add up rather than replace each other: with the ranks set below, rank 1 gives 100,
    // rank 2 gives 200 and rank 3 gives 300. A rank under 1 stays at 100, and one above 3 gets no
    // more than rank 3.
    float factor = 100;
    for (const auto& [id, config] : data.m_MachineRankConfigs) {
        if (id <= rank) factor += static_cast<float>(config.changedValue);
    }
    return factor;
}

// Estimates damage per second from the ship's first weapon, then scales it by power rate and rank.
// With damage 200, a 10 percent card, a weapon at 50 percent and an interval of 0.5, the bonus is
// 20 and the weapon deals 100 percent per second, which makes 220; power rate 1 at rank 2 turns
// that into 440.
int AttackPoint(const GameData& data, const CharacterInfo* ship, int level, int rank, int damage, int cardID) {
    const PartInfo* weapon =
        ship && !ship->weapons.empty() ? data.GetPartInfo(ship->weapons[0], PartType::MAIN) : nullptr;
    const auto steps = static_cast<float>(level);
    // A positive increaseAttackSpeed shortens the interval with each level, so a high enough level
    // could bring it to zero or below. A missing ship or weapon gives 0 as well, which lets the
    // one test below guard both the division and the later dereferences.
    const float interval = weapon ? weapon->attackSpeed - weapon->increaseAttackSpeed * steps : 0;
    if (interval <= 0) {
        Log::Warning("No power score at level {}: the ship, its weapon or its attack interval is missing", level);
        return 0;
    }
    const int bonus = static_cast<int>(Profile().GetTotalValueByCardID(cardID) * static_cast<float>(damage) / 100);
    const float percentPerSecond =
        (weapon->increaseDamage * steps + static_cast<float>(weapon->damage)) * (1 / interval);
    // The fraction is dropped here, before power rate and rank are applied, so moving the
    // truncation would change scores.
    const float perSecond = std::trunc(percentPerSecond / 100 * static_cast<float>(damage + bonus));
    return static_cast<int>(ship->powerRate * perSecond * RankFactor(data, rank) / 100);
}

template <class Record>
std::string NameOf(const Record* record) {
    return record ? record->GetName() : std::string();
}

template <class Record>
std::string DescriptionOf(const Record* record) {
    return record ? record->GetDescription() : std::string();
}

}  // namespace

GameData& Catalogue() {
    return GameManager::Instance()->GetGameData();
}

void GameData::Load() {
    LoadMachineRankConfig();
    LoadDeviceIDs();
    LoadLanguageInfo();
    LoadGameText(static_cast<LANGUAGE_ID>(GameManager::Instance()->GetCurrentLanguage()));
    // Without any words the player could not even find the language chooser.
    if (m_GameTexts.empty()) LoadGameText(LANGUAGE_ID::EN);

    LoadIAPPack();
    LoadSaleIAPPackage();
    LoadGunPack();
    LoadTradingGoldPackage();
    LoadPreBoosterPackage();
    LoadSuperPreBoosterPackage();

    LoadMainWeapons();
    LoadSubPart();
    LoadPowerCore();
    LoadFighter();
    LoadSubFighter();
    LoadEnemy();
    LoadPower();
    LoadAchievement();
    LoadUnlockCondition();
    LoadLevelConditions();
    LoadMissionReward();
    LoadDailyGift();
    LoadBetGoldPrice();
    LoadBullet12Color();
    LoadPartOffsets();
    LoadItemColors();
    LoadShopPrice();
    LoadPetInfo();

    // Skills and cards take their price rows while they are read.
    LoadSkillPrice();
    LoadSkillInfo();
    LoadCardPrice();
    LoadCardInfo();

    // The benefit lines are in the current language, so this has to come after the texts are
    // loaded.
    LoadVipPackage();
    LoadOnlinePackage();
    LoadSpinPackage();
    LoadBoxRewardPackages();
    LoadEpicBoxRewards();
    LoadTips();
    LoadEffectColors();
}

void GameData::LoadMachineRankConfig() {
    // changedValue is the step a rank adds to the ranks below it, not a total, because RankFactor
    // sums the steps. targetPiece is the piece count for reaching that rank.
    m_MachineRankConfigs = {{1, {.id = 1, .name = "A", .changedValue = 0, .targetPiece = 0}},
                            {2, {.id = 2, .name = "S", .changedValue = 100, .targetPiece = 40}},
                            {3, {.id = 3, .name = "SS", .changedValue = 100, .targetPiece = 60}}};
}

void GameData::LoadDeviceIDs() {
    // Placeholders that no device has. A developer's own id here turns on the keyboard shortcuts.
    m_DeviceIDs = {"7e57de71ce0000000000000000000001", "7e57de71ce0000000000000000000002"};
}

void GameData::LoadLanguageInfo() {
    using enum LANGUAGE_ID;
    m_LanguageInfoList = {{EN, "English", "EN"},  {FR, "French", "FR"},  {GR, "Greece", "GR"}, {IT, "Italy", "IT"},
                          {PT, "Portugal", "PT"}, {RU, "Russian", "RU"}, {CN, "China", "CN"},  {JP, "Japan", "JP"},
                          {KO, "Korea", "KO"},    {VI, "VietNam", "VI"}};
}

void GameData::LoadTips() {
    m_TipKeys = {279, 280, 281, 284, 286};
}

bool GameData::IsTestDevice(const std::string& deviceID) const {
    return Contains(m_DeviceIDs, deviceID);
}

const std::string& GameData::GetGameTextByID(int id) const {
    // Static because the function returns a reference, which must not point at a local that dies
    // on return.
    static const std::string kNone;
    const std::string* text = FindInMap(m_GameTexts, id);
    return text ? *text : kNone;
}

const LanguageInfo* GameData::GetLanguageInfo(LANGUAGE_ID language) const {
    return FindBy(m_LanguageInfoList, &LanguageInfo::languageID, language);
}

std::string GameData::GetRandomTips() const {
    // The upper bound is excluded, so five tips give indexes 0 to 4. An empty list would make
    // ValueAt log a warning and look up text id 0.
    return GetGameTextByID(ValueAt(m_TipKeys, Random::Range(0, static_cast<int>(m_TipKeys.size())), "tip"));
}

std::string GameData::GetMachineTitle(PartType type, int id) const {
    switch (type) {
        case PartType::MAIN: return NameOf(GetFighterInfo(id));
        case PartType::SUB: return NameOf(GetSubFighter(id));
        case PartType::COREPOWER: return NameOf(GetPartInfo(id, type));
        default: return "Main Ship";
    }
}

std::string GameData::GetUpgradeInfomation(PartType type, int id) const {
    switch (type) {
        case PartType::MAIN: return DescriptionOf(GetFighterInfo(id));
        case PartType::SUB: return DescriptionOf(GetSubFighter(id));
        case PartType::COREPOWER: return DescriptionOf(GetPartInfo(id, type));
        default: return "Upgrade Infomation";
    }
}

const CharacterInfo* GameData::GetFighterInfo(int id) const {
    return FindByID(m_FighterInfoList, id);
}
const CharacterInfo* GameData::GetSubFighter(int id) const {
    return FindByID(m_SubFighterInfoList, id);
}
const CharacterInfo* GameData::GetEnemyInfo(int id) const {
    return FindByID(m_EnemyInfoList, id);
}
const PowerInfo* GameData::GetPowerInfo(int level) const {
    // The ID of a power row is its level, so a level without a row gives null and the scores built
    // on it become 0.
    return FindBy(m_PowerInfoList, &PowerInfo::ID, level);
}
const PetInfo* GameData::GetPetInfoByID(int id) const {
    return FindInMap(m_PetInfos, id);
}
const SkillInfo* GameData::GetSkillInfo(int id) const {
    return FindByID(m_SkillInfos, id);
}
const CardInfo* GameData::GetCardInfo(int id) const {
    return FindByID(m_CardInfos, id);
}
const ShopPrice* GameData::GetSkillPrice(int id) const {
    return FindInMap(m_SkillPrices, id);
}
const ShopPrice* GameData::GetCardPrice(int id) const {
    return FindInMap(m_CardPrices, id);
}

EnemyType GameData::GetEnemyType(int id) const {
    const CharacterInfo* enemy = GetEnemyInfo(id);
    return enemy ? enemy->characterType : EnemyType::SMALL;
}

const PartInfo* GameData::GetPartInfo(int id, PartType type) const {
    switch (type) {
        case PartType::MAIN: return FindByID(m_MainPartInfoList, id);
        case PartType::SUB: return FindByID(m_SubPartInfoList, id);
        case PartType::COREPOWER: return FindByID(m_ShieldPartInfoList, id);
        default: return nullptr;
    }
}

int GameData::GetDamage(const PartInfo& weapon, int level) {
    // Only the level's share is truncated: damage 50 with an increase of 1.5 gives 54 at level 3.
    // AttackPoint keeps that fraction, so the two can differ.
    return weapon.damage + static_cast<int>(weapon.increaseDamage * static_cast<float>(level));
}

CharacterSize GameData::GetSizeType(const std::string& letter) {
    if (letter == "M") return CharacterSize::MEDIUM;
    return letter == "L" ? CharacterSize::LARGE : CharacterSize::SMALL;
}

float GameData::GetSize(CharacterSize size) {
    switch (size) {
        case CharacterSize::SMALL: return 0.3f;
        case CharacterSize::MEDIUM: return 0.5f;
        case CharacterSize::LARGE: return 0.7f;
        default: return 0.6f;
    }
}

int GameData::GetStarByLevel(int level) {
    // Levels 1 to 10 give 0, 11 to 20 give 1, and 31 to 39 give 3. Level 40 already gives 4, one
    // level earlier than the division would, and 4 is the limit. The max keeps level 0 and below
    // at 0.
    return level >= 40 ? 4 : std::max(level - 1, 0) / 10;
}

std::string GameData::GetExtensionByBooster(int boosterLevel) {
    // Booster levels count from 1 and suffixes from 0: level 1 gives "0", level 6 gives "5", and
    // levels outside that range take the nearest end.
    return std::to_string(std::clamp(boosterLevel - 1, 0, 5));
}

MachinePart GameData::GetFreshMachinePart(int id, PartType type) {
    return {.id = id, .level = 1, .partType = type};
}

const MachineRankConfig* GameData::GetMachineRankConfig(int rank) const {
    return RequireInMap(m_MachineRankConfigs, rank, "rank");
}

std::string GameData::GetRankTiltle(int rank) const {
    const MachineRankConfig* config = GetMachineRankConfig(rank);
    return config ? config->name : std::string();
}

int GameData::GetRankChangedValue(int rank) const {
    const MachineRankConfig* config = GetMachineRankConfig(rank);
    return config ? config->changedValue : 0;
}

int GameData::GetTargetPieceToRank(int nextRank) const {
    // The argument is the rank to be reached: going from rank 1 to 2 asks for 40 pieces. Beyond
    // the last rank the look-up logs a warning and 0 comes back.
    const MachineRankConfig* config = GetMachineRankConfig(nextRank);
    return config ? config->targetPiece : 0;
}

int GameData::GetAttackMainShipPoint(int id, int level, int rank) const {
    const PowerInfo* power = GetPowerInfo(level);
    if (level == 0 || !power) return 0;
    return AttackPoint(*this, GetFighterInfo(id), level, rank, power->MainDamage(), kMainShipPowerCard);
}

int GameData::GetAttackSubShipPoint(int id, int level, int rank) const {
    const PowerInfo* power = GetPowerInfo(level);
    if (level == 0 || !power) return 0;
    return AttackPoint(*this, GetSubFighter(id), level, rank, kSubShipPowerFactor * power->SubDamage(),
                       kSubShipPowerCard);
}

int GameData::GetPowerCorePoint(int id, int level, int rank) const {
    const PowerInfo* power = GetPowerInfo(level);
    const PartInfo* core = GetPartInfo(id, PartType::COREPOWER);
    if (level == 0 || !power || !core) return 0;
    // Scored on hit points alone, with no weapon or card bonus: power rate 0.5, 300 HP and rank 3
    // give 0.5 * 300 * 300 / 100 = 450.
    return static_cast<int>(core->powerRate * static_cast<float>(power->HP()) * RankFactor(*this, rank) / 100);
}

const LevelCondition* GameData::GetLevelCondition(int level) const {
    return RequireInMap(m_LevelConditions, level, "recommendation for level");
}

int GameData::GetMissionReward(int level, GameMode mode, MissionTargetID mission) const {
    const MissionReward* rewards = FindByID(m_MissionRewards, level);
    return rewards ? rewards->GetReward(mission, mode) : 0;
}

int GameData::GetNextTargetEndlessMission2(int level) {
    if (level == 0) return 0;
    int target = 20;
    // The step grows with i, and faster after every ten. Missions 1 to 4 ask for 20, 30, 50 and
    // 80, and mission 10 for 470; at i = 10 the step is 200 rather than 100, so mission 11 asks
    // for 670.
    for (int i = 0; i < level; ++i) target += i * 10 * (1 + i / 10);
    return target;
}

int GameData::GetNextTargetEndlessMission(int level) {
    int total = 0;
    // Mission 1 has none before it and gives 0; mission 4 gives 20 + 30 + 50 = 100.
    for (int earlier = 1; earlier < level; ++earlier) total += GetNextTargetEndlessMission2(earlier);
    return total;
}

int GameData::GetEndlessMissionReward(int level) {
    return 10 * GetNextTargetEndlessMission2(level);
}

int GameData::GetGoldPiece(int gold, CharacterSize size) {
    int factor = 1;
    // Adds one for each digit from the thousands up: under 1000 gold the factor is 1, 2500 gives 2
    // and 10000 gives 3.
    for (int rest = gold / 1000; rest > 0; rest /= 10) ++factor;
    // A small drop's draw can only give 1, but it is drawn like the others: whatever is drawn after a kill must not
    // depend on the size of the enemy, or a seed would not replay the same game.
    switch (size) {
        case CharacterSize::SMALL: return factor * Random::Range(1, 2);
        // With the upper bound excluded this draws 3 to 5, so 2500 gold from a medium enemy
        // becomes 6, 8 or 10 coins.
        case CharacterSize::MEDIUM: return factor * Random::Range(3, 6);
        case CharacterSize::LARGE: return factor * Random::Range(6, 11);
        default: return factor * Random::Range(2, 5);
    }
}

}  // namespace q7
