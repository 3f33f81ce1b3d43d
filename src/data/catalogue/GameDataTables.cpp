// The tables under "Data/", column by column.

#include <stdexcept>

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "data/catalogue/GameData.h"
#include "data/catalogue/Table.h"
#include "engine/base/Log.h"

namespace q7 {
namespace {

// Ships take this value, with no growth per level, instead of reading hit points from their
// tables; enemies read theirs.
constexpr int kShipHP = 100;
constexpr int kDefaultTextID = 2;

// Refills a list from a table, one record per row. The old contents go before reading starts, so a
// table that cannot be read leaves the list empty. `read` finishes before push_back is called, so
// a row whose reader throws adds nothing.
template <class Record, class Reader>
void ReadList(const std::string& table, std::vector<Record>& list, Reader read, RowFault wording = RowFault::Plain) {
    list.clear();
    ReadTable(
        table, [&](const TableRow& row) { list.push_back(read(row)); }, wording);
}

// A repeated key throws, and the record that came first stays in the map. The message names the
// key.
template <class Record>
void AddOnce(std::map<int, Record>& map, int key, Record record) {
    if (!map.emplace(key, std::move(record)).second) throw std::runtime_error(fmt::format("{} is listed twice", key));
}

// As ReadList, but keyed by an integer column and with unique keys. The result of ReadTable is
// passed on, which LoadGameText uses to decide whether to switch texts.
template <class Record, class Reader>
bool ReadMap(const std::string& table, std::string_view keyColumn, std::map<int, Record>& map, Reader read,
             RowFault wording = RowFault::Plain) {
    map.clear();
    return ReadTable(
        table, [&](const TableRow& row) { AddOnce<Record>(map, row.Int(keyColumn), read(row)); }, wording);
}

/// The columns `prefix`1, `prefix`2..., 0 where absent.
template <class List>
void ReadNumbered(const TableRow& row, const std::string& prefix, List& values) {
    // The size of the list decides how many columns are read, so a vector has to be resized
    // beforehand; an empty one would read nothing. With the prefix "ID" and five elements the
    // columns are "ID1" to "ID5".
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string key = prefix + std::to_string(i + 1);
        if constexpr (std::is_same_v<typename List::value_type, float>) {
            values[i] = row.Float(key);
        } else {
            values[i] = row.Int(key, 0);
        }
    }
}

// Pieces that are not numbers are left out and the rest are kept: "4,x,7" gives 4 and 7. The fault
// is logged just when the caller asks for it, and an empty cell is a character without weapons,
// not a fault.
std::vector<int> ReadWeapons(const TableRow& row, bool reportFaults) {
    std::vector<int> weapons;
    const std::string list = row.Text("Weapons");
    if (list.empty()) return weapons;
    for (const std::string& piece : Split(list, ',')) {
        if (const auto id = ParseInt(piece)) {
            weapons.push_back(*id);
        } else if (reportFaults) {
            Log::Error(R"(Errr {} e "{}" is not a weapon id)", row.Index(), piece);
        }
    }
    return weapons;
}

// The part that ships and enemies have in common. Hit points come in as arguments because the two
// kinds get them from different places.
CharacterInfo ReadCharacter(const TableRow& row, int hp, int hpPerLevel, bool reportWeaponFaults) {
    CharacterInfo info;
    info.init(row.Int("ID"), row.Text("Name"), hp, hpPerLevel, row.Text("AssetName"),
              GameData::GetSizeType(row.Text("Size")), row.Bool("IsShowHP"));
    info.initMovement(row.Float("Speed"), row.Float("Acceleration"), row.Float("MaxSpeed"));
    info.initRate(row.Float("DeadDropRate"), row.Float("DamagedDropRate"), row.Int("GoldEarn", 0));
    info.initWeapon(ReadWeapons(row, reportWeaponFaults));
    info.isChangeImage = row.Bool("IsChangeImage");
    return info;
}

// The column with the name's text id is passed in, since the two ship tables call it differently:
// "NameTextID" for fighters and "NameID" for sub-fighters.
CharacterInfo ReadShip(const TableRow& row, std::string_view nameColumn, bool reportWeaponFaults) {
    CharacterInfo info = ReadCharacter(row, kShipHP, 0, reportWeaponFaults);
    info.powerRate = row.Float("Power");
    info.initText(row.Int(nameColumn, 0), row.Int("DescriptionID", 0));
    return info;
}

// The first value and its increase are arguments because the part tables differ in whether those
// columns are read as whole numbers or as floats; the other columns are read alike.
PartInfo ReadPart(const TableRow& row, float value1, float increaseValue1) {
    PartInfo info;
    info.Init(row.Int("ID"), row.Text("Name"), value1, increaseValue1, row.Float("Value2"),
              row.Float("IncreaseValue2"));
    // A part without the column gets -1 as its skill id, which leaves 0 free to be told apart from
    // "absent".
    info.SetSkill(row.Int("SkillID", -1));
    return info;
}

UnlockCondition ReadUnlockCondition(const TableRow& row) {
    UnlockCondition condition{.id = row.Int("ID"),
                              .goldValue = row.Int("GoldPrice"),
                              .gemValue = row.Int("DiamondPrice"),
                              .starValue = row.Int("Star"),
                              .piecePrice = row.Int("PiecePrice"),
                              .currencyType = static_cast<CURRENCY_UNIT>(row.Int("CurrencyType"))};
    int tier = 0;
    // The counter is raised before use, so the columns start at "Level_1" and go on for as many
    // entries as starUpgrade has.
    for (int& stars : condition.starUpgrade) stars = row.Int(fmt::format("Level_{}", ++tier));
    return condition;
}

// One row per level, with a column for each of five ids. FindShopPrice relies on this layout: the
// price of id 3 is in column "ID3", index 2.
ShopPrice ReadUpgradePrices(const TableRow& row) {
    ShopPrice price;
    price.m_Level = row.Int("Level");
    price.m_Price.resize(5);
    ReadNumbered(row, "ID", price.m_Price);
    return price;
}

// Laid out the other way round from the upgrade prices: one row per id, with a column for each
// level. Both m_ID and m_Level receive the row's id. The vectors are sized first because
// ReadNumbered fills just what is there.
ShopPrice ReadLevelPrices(const TableRow& row, size_t levels) {
    ShopPrice price;
    price.m_ID = price.m_Level = row.Int("ID");
    price.m_Price.resize(levels);
    price.m_DiamondPrice.resize(levels);
    ReadNumbered(row, "Level_", price.m_Price);
    ReadNumbered(row, "DiamondPrice_", price.m_DiamondPrice);
    return price;
}

/// The columns that skills and cards share.
template <class Perk>
Perk ReadPerk(const TableRow& row) {
    // Works for a type that has these members, which is how SkillInfo and CardInfo share it.
    // Absent columns have defaults: both currencies, and text 2 for title and description.
    Perk info;
    info.id = row.Int("ID");
    info.name = row.Text("Name");
    ReadNumbered(row, "Required_", info.requiredStars);
    info.currencyUnit = static_cast<CURRENCY_UNIT>(row.Int("CurrencyType", static_cast<int>(CURRENCY_UNIT::BOTH)));
    info.titleID = row.Int("TitleID", kDefaultTextID);
    info.descriptionID = row.Int("DescriptionID", kDefaultTextID);
    return info;
}

/// Unlike any other row, a faulty pet is kept: as pet 0, with every value 0.
PetInfo ReadPet(const TableRow& row) {
    // Handling the fault here keeps it from reaching ReadTable. As faulty pets all become id 0, a
    // second one is refused by AddOnce as a duplicate.
    try {
        return {.id = row.Int("ID"),
                .name = row.Int("Name", 0),
                .weaponID = row.Int("WeaponID", 0),
                .power = row.Float("Power"),
                .ability1 = row.Float("Ability_1"),
                .ability2 = row.Float("Ability_2"),
                .price = static_cast<float>(row.Int("Price", 0))};
    } catch (const std::runtime_error& fault) {
        Log::Error("Erro  Data/Pet, row {}: {}", row.Index(), fault.what());
        return {};
    }
}

}  // namespace

void GameData::LoadGameText(LANGUAGE_ID language) {
    const LanguageInfo* info = GetLanguageInfo(language);
    // An unknown language falls back to the first in the list, so the language list must be filled
    // before this runs.
    if (!info) info = &m_LanguageInfoList.front();
    std::map<int, std::string> texts;
    // The texts are read into a local map, so a failed read returns with the current texts,
    // language and screens untouched.
    if (!ReadMap(info->fileName, "ID", texts, [](const TableRow& row) { return row.Text("Text"); })) return;
    m_GameTexts = std::move(texts);
    GameManager::Instance()->SetCurrentLanguage(static_cast<int>(language));
    // Comes last, so that listeners asking for texts during the event already get the new ones.
    EventManager::TriggerEvent("UpdateText");
}

void GameData::LoadMainWeapons() {
    ReadList("Main", m_MainPartInfoList, [](const TableRow& row) {
        // In this table both the first value and its increase are floats.
        PartInfo info = ReadPart(row, row.Float("Value1"), row.Float("IncreaseValue1"));
        info.InitName(row.Text("BulletPrefabName"), row.Text("BulletAssetName"), row.Text("AssetName"));
        info.endEffectName = row.Text("EndEffectName");
        info.shootType = row.Int("ShootType", 0);
        info.damage = row.Int("Damage", 0);
        info.increaseDamage = row.Float("IncreaseDamage");
        info.attackSpeed = row.Float("AttackSpeed");
        info.increaseAttackSpeed = row.Float("IncreaseAS");
        info.bulletAmount = row.Int("BulletAmount", 0);
        info.bulletIncreaseAmount = row.Float("BulletIncreaseAmount");
        info.bulletSpeed = row.Float("BulletSpeed");
        info.bulletIncreaseSpeed = row.Float("BulletIncreaseSpeed");
        info.bulletMaxSpeed = row.Float("BulletMaxSpeed");
        info.bulletMinSpeed = row.Float("BulletMinSpeed");
        info.bulletAccelSpeed = row.Float("BulletAccelSpeed");
        info.bulletAccelTurn = row.Float("BulletAccelTurn");
        info.isRotateBullet = row.Bool("IsRotateBullet");
        info.isShakeCamBullet = row.Bool("IsShakeCamBullet");
        return info;
    });
}

void GameData::LoadSubPart() {
    ReadList("Sub", m_SubPartInfoList, [](const TableRow& row) {
        // Here the increase of the first value is a whole number, 0 if absent, and is converted to
        // the float that ReadPart takes.
        PartInfo info = ReadPart(row, row.Float("Value1"), static_cast<float>(row.Int("IncreaseValue1", 0)));
        info.subFighterID = row.Int("SubFighterID", 0);
        return info;
    });
}

void GameData::LoadPowerCore() {
    ReadList("Shield", m_ShieldPartInfoList, [](const TableRow& row) {
        // The reverse of the sub parts: the first value is the whole number, and its increase is
        // the float.
        PartInfo info = ReadPart(row, static_cast<float>(row.Int("Value1", 0)), row.Float("IncreaseValue1"));
        info.value3 = row.Float("Value3");
        info.increaseValue3 = row.Float("IncreaseValue3");
        info.powerRate = row.Float("Power");
        info.InitText(row.Int("NameID", 0), row.Int("DescriptionID", 0));
        return info;
    });
}

void GameData::LoadFighter() {
    // Fighters report faulty weapon ids in the log; sub-fighters and enemies drop them silently.
    ReadList("Fighter", m_FighterInfoList, [](const TableRow& row) { return ReadShip(row, "NameTextID", true); });
}

void GameData::LoadSubFighter() {
    ReadList("SubFighter", m_SubFighterInfoList, [](const TableRow& row) { return ReadShip(row, "NameID", false); });
}

void GameData::LoadEnemy() {
    const auto read = [](const TableRow& row) {
        // Enemies have their own hit points and growth per level, each 0 if the column is absent.
        CharacterInfo info = ReadCharacter(row, row.Int("HP", 0), row.Int("IncreaseHP", 0), false);
        info.initCharacterType(static_cast<EnemyType>(row.Int("EnemyType", 0)));
        return info;
    };
    ReadList("Enemy", m_EnemyInfoList, read, RowFault::WithRow);
}

void GameData::LoadPower() {
    const auto read = [](const TableRow& row) {
        return PowerInfo(row.Int("ID"), row.Int("MainDamage", 0), row.Int("SubDamage", 0), row.Int("HP", 0));
    };
    ReadList("Power", m_PowerInfoList, read, RowFault::WithIndex);
}

void GameData::LoadAchievement() {
    ReadList("Achievement", m_AchievementInfos, [](const TableRow& row) {
        return AchievementInfo{row.Int("ID"), row.Int("TextID")};
    });
}

void GameData::LoadUnlockCondition() {
    // The three tables have the same columns and share one reader. Their piecePrice is what the
    // offers for new parts are priced from.
    ReadList("UnlockMainShipPrice", m_UnlockMainCondition, ReadUnlockCondition);
    ReadList("UnlockSubShipPrice", m_UnlockSubCondition, ReadUnlockCondition);
    ReadList("UnlockCorePowerPrice", m_UnlockCorePowerCondition, ReadUnlockCondition);
}

void GameData::LoadLevelConditions() {
    ReadMap("RequireDevicePower", "Level", m_LevelConditions, [](const TableRow& row) {
        return LevelCondition{row.Int("Level"), row.Int("Main"), row.Int("Sub")};
    });
}

void GameData::LoadMissionReward() {
    ReadList("MissionReward", m_MissionRewards, [](const TableRow& row) {
        // Builds three column names from a mission's name: "PassLevel" reads "PassLevel_1",
        // "PassLevel_2" and "PassLevel_3". The array keeps them in that order.
        const auto byMode = [&row](const std::string& mission) {
            return std::array{row.Int(mission + "_1"), row.Int(mission + "_2"), row.Int(mission + "_3")};
        };
        return MissionReward{row.Int("ID"), byMode("PassLevel"), byMode("ClearEnemy"), byMode("Undamaged")};
    });
}

void GameData::LoadBetGoldPrice() {
    // GetBetPrice looks these up by the number of levels passed, so the table's "ID" column holds
    // that number.
    const auto read = [](const TableRow& row) { return row.Int("Price", 0); };
    ReadMap("GoldBoosterPrice", "ID", m_BetGoldPrices, read, RowFault::WithIndex);
}

void GameData::LoadShopPrice() {
    // The level is both the key of the map and a field of the record. FindShopPrice looks rows up
    // by that key, so gaps in the levels are allowed but give no price.
    ReadMap("ShopPriceMainShip", "Level", m_ShopMainShipPrices, ReadUpgradePrices);
    ReadMap("ShopPriceMiniShip", "Level", m_ShopSubShipPrices, ReadUpgradePrices);
    ReadMap("ShopPriceCorePower", "Level", m_ShopCorPowerPrices, ReadUpgradePrices);
}

void GameData::LoadPetInfo() {
    m_PetInfos.clear();
    // ReadMap is not used because it would take the key from the row's "ID" column again, outside
    // the try block in ReadPet. Taking it from the finished record files a faulty pet under 0.
    ReadTable("Pet", [this](const TableRow& row) {
        const PetInfo pet = ReadPet(row);
        AddOnce(m_PetInfos, pet.id, pet);
    });
}

// Has to run before LoadSkillInfo, which attaches the prices to the skills while it reads them.
void GameData::LoadSkillPrice() {
    ReadMap("SkillPrice", "ID", m_SkillPrices,
            [](const TableRow& row) { return ReadLevelPrices(row, SkillInfo::kMaxLevel); });
}

void GameData::LoadSkillInfo() {
    ReadList("SkillInfo", m_SkillInfos, [this](const TableRow& row) {
        auto info = ReadPerk<SkillInfo>(row);
        // These columns are named with a space, "Level 1", whereas the price tables use "Level_1".
        ReadNumbered(row, "Level ", info.skillValues);
        // For the three required parts, -1 stands for a column that is absent.
        info.requiredMainShipID = row.Int("MainRequiredID", -1);
        info.requiredSubShipID = row.Int("SubRequiredID", -1);
        info.requiredCorePowerID = row.Int("CorePowerRequiredID", -1);
        info.initShopPrice(GetSkillPrice(info.id));
        return info;
    });
}

// Has to run before LoadCardInfo, for the same reason as with the skills. The number of levels
// read is the card's own maximum.
void GameData::LoadCardPrice() {
    ReadMap("CardPrice", "ID", m_CardPrices,
            [](const TableRow& row) { return ReadLevelPrices(row, CardInfo::kMaxLevel); });
}

void GameData::LoadCardInfo() {
    ReadList("CardInfo", m_CardInfos, [this](const TableRow& row) {
        auto info = ReadPerk<CardInfo>(row);
        ReadNumbered(row, "Level ", info.cardValues);
        info.attributeString = row.Text("AttributeString");
        info.requireVip = row.Int("VIP", 0);
        // The price is looked up by the id that ReadPerk has just read, so this step cannot move
        // above it.
        info.initShopPrice(GetCardPrice(info.id));
        return info;
    });
}

}  // namespace q7
