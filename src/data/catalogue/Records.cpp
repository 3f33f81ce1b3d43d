/*
 * Fills the catalogue's records and answers for them: shown texts, prices, values at a level and
 * whether a requirement is met. The setters only store what they are given, while names and
 * descriptions are kept as text ids and looked up through GameText at each call. Values by level
 * come from small lists read through ValueAt, and gem prices are worked out from the gold price.
 * Some getters also ask shared state, namely GameManager, the player's profile or the catalogue
 * itself, so their answers can change between calls although the record has not.
 */
#include "data/catalogue/Records.h"

#include "core/flow/GameManager.h"
#include "data/GameText.h"
#include "data/Lookup.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"

namespace q7 {
namespace {

constexpr int kTextRequires = 106;

// Level 1 reads the first price of the row. A record that was never given a row costs 0 and leaves
// a warning under its `owner` name, so a missing row shows up as a free upgrade and not as a
// crash.
int PriceOfLevel(const ShopPrice* row, int level, std::string_view owner) {
    if (row) return ValueAt(row->m_Price, level - 1, "price");
    Log::Warning("{} has no price row", owner);
    return 0;
}

// The cast drops the fraction: with a multiplier of 1.5, 5 gems become 7. GameManager is asked
// only for packs that are marked for scaling.
int ScaledByStore(const IAPPackage& pack, int gems) {
    return pack.isEffectByK ? static_cast<int>(GameManager::Instance()->GetKIAPConfig() * gems) : gems;
}

}  // namespace

void CharacterInfo::init(int recordID, std::string label, int baseHP, int hpPerLevel, std::string art,
                         CharacterSize bodySize, bool showHP) {
    id = recordID;
    name = std::move(label);
    hp = baseHP;
    increaseHP = hpPerLevel;
    assetName = std::move(art);
    size = bodySize;
    isShowHP = showHP;
}

void CharacterInfo::initMovement(float baseSpeed, float baseAcceleration, float speedCap) {
    speed = baseSpeed;
    acceleration = baseAcceleration;
    maxSpeed = speedCap;
}

void CharacterInfo::initRate(float onDeath, float onDamage, int gold) {
    deadDropRate = onDeath;
    damagedDropRate = onDamage;
    goldEarn = gold;
}

void CharacterInfo::initWeapon(std::vector<int> weaponIDs) {
    weapons = std::move(weaponIDs);
}

void CharacterInfo::initText(int nameID, int descriptionID) {
    nameTextID = nameID;
    descriptionTextID = descriptionID;
}

std::string CharacterInfo::GetName() const {
    return GameText(nameTextID);
}
std::string CharacterInfo::GetDescription() const {
    return GameText(descriptionTextID);
}
float CharacterInfo::GetSize() const {
    return GameData::GetSize(size);
}

// Arguments left out are written as 0, so a second call with fewer of them clears values set
// before. The third value and its growth are not touched.
void PartInfo::Init(int partID, std::string label, float first, float firstGrowth, float second, float secondGrowth) {
    id = partID;
    name = std::move(label);
    value1 = first;
    increaseValue1 = firstGrowth;
    value2 = second;
    increaseValue2 = secondGrowth;
}

void PartInfo::InitName(std::string bulletTemplate, std::string bulletArt, std::string partArt) {
    bulletName = std::move(bulletTemplate);
    bulletAssetName = std::move(bulletArt);
    assetName = std::move(partArt);
}

void PartInfo::InitText(int nameTextID, int descriptionTextID) {
    nameID = nameTextID;
    descriptionID = descriptionTextID;
}

std::string PartInfo::GetName() const {
    return GameText(nameID);
}
std::string PartInfo::GetDescription() const {
    return GameText(descriptionID);
}

// The interval shrinks from level 0 on, so level 1 already has one step taken off. With 1.0 s and
// 0.1 per level, level 3 fires every 0.7 s; level 12 would come to -0.2, which is held at 0.01 for
// a player and at `floor` for an enemy.
float PartInfo::GetAttackSpeedByLevel(int level, IngameType owner, float floor) const {
    const float interval = attackSpeed - increaseAttackSpeed * static_cast<float>(level);
    return std::max(interval, owner == IngameType::ENEMY ? floor : 0.01f);
}

// Growth is multiplied first and cut afterwards, so fractions add up over the levels: 3 bullets
// with 0.5 per level stay 3 at level 2 and become 4 at level 3.
int PartInfo::GetBulletAmountByLevel(int level, IngameType owner) const {
    if (owner != IngameType::ENEMY) return 0;
    return bulletAmount + static_cast<int>(bulletIncreaseAmount * static_cast<float>(level - 1));
}

std::string SkillInfo::GetTitle() const {
    return GameText(titleID);
}
std::string SkillInfo::GetDescription() const {
    return GameText(descriptionID);
}

// Prices and card values use `level - 1`, but here level 3 reads index 3. The cap keeps level 5 at
// index 4, inside the array; it does not guard against negative levels.
float SkillInfo::GetValueByLevel(int level) const {
    return ValueAt(skillValues, std::min(level, kMaxLevel - 1), "skill value");
}

int SkillInfo::GetPrice(int level) const {
    return PriceOfLevel(m_ShopPrice, level, name);
}
int SkillInfo::GetDiamondPrice(int level) const {
    return GameData::ConvertGoldToDiamond(GetPrice(level));
}

// Checks just the part that GetRequiredType() picks. A skill that names no part is open to
// everyone.
bool SkillInfo::IsGoodToUnlockSkill() const {
    switch (GetRequiredType()) {
        case PartType::MAIN: return Profile().IsUnlockMainShip(requiredMainShipID);
        case PartType::SUB: return Profile().IsUnlockSubShip(requiredSubShipID);
        case PartType::COREPOWER: return Profile().IsUnlockCorePower(requiredCorePowerID);
        default: return true;
    }
}

// Lists each part whose id is set, where -1 means none, and not only the one that
// IsGoodToUnlockSkill() checks.
std::string SkillInfo::GetSubRequire() const {
    std::string text = GameText(kTextRequires);
    const auto append = [&text](PartType type, int partID) {
        if (partID != -1) text += " " + Catalogue().GetMachineTitle(type, partID);
    };
    append(PartType::MAIN, requiredMainShipID);
    append(PartType::SUB, requiredSubShipID);
    append(PartType::COREPOWER, requiredCorePowerID);
    return text;
}

// The order decides when several ids are set: main ship before sub-ship before core power.
PartType SkillInfo::GetRequiredType() const {
    if (requiredMainShipID != -1) return PartType::MAIN;
    if (requiredSubShipID != -1) return PartType::SUB;
    return requiredCorePowerID != -1 ? PartType::COREPOWER : PartType::NONE;
}

std::string CardInfo::GetTitle() const {
    return GameText(titleID);
}
std::string CardInfo::GetDescription() const {
    return GameText(descriptionID);
}
float CardInfo::GetValueByLevel(int level) const {
    return ValueAt(cardValues, level - 1, "card value");
}
int CardInfo::GetPrice(int level) const {
    return PriceOfLevel(m_ShopPrice, level, name);
}
int CardInfo::GetDiamondPrice(int level) const {
    return GameData::ConvertGoldToDiamond(GetPrice(level));
}
int CardInfo::GetRequireStar(int level) const {
    return ValueAt(requiredStars, level - 1, "star requirement");
}

// The numeric value of the mode is the column, so reordering GameMode would shift the rewards.
// Missions other than these three pay 0.
int MissionReward::GetReward(MissionTargetID mission, GameMode mode) const {
    const int column = static_cast<int>(mode);
    switch (mission) {
        case MissionTargetID::PASSED_LEVEL: return ValueAt(passedLevelReward, column, "difficulty");
        case MissionTargetID::DESTROY_ALL: return ValueAt(clearEnemyReward, column, "difficulty");
        case MissionTargetID::UNDAMAGED: return ValueAt(undamagedReward, column, "difficulty");
        default: return 0;
    }
}

std::string PetInfo::GetName() const {
    return GameText(name);
}
std::string AchievementInfo::GetDesFormat() const {
    return GameText(desFormatTextID);
}

// The sale text lands in `localizedPriceString`, which GetSalePrice() returns during a sale and
// GetCurrentPrice() returns once the store is connected. `salePrice` is left as it was.
void IAPPackage::SetPrice(std::string defaultText, std::string saleText) {
    defaultPrice = std::move(defaultText);
    localizedPriceString = std::move(saleText);
}

std::string IAPPackage::GetTitle() const {
    return GameText(nameID);
}
std::string IAPPackage::GetDescription() const {
    return GameText(descriptionID);
}
int IAPPackage::GetGemEarn() const {
    return ScaledByStore(*this, diamond);
}
int IAPPackage::GetTotalEarn() const {
    return ScaledByStore(*this, totalSubEarn);
}
// Gifts are told apart by position alone: the one-time gift must be added to the pack first and
// the daily one second.
ItemPackage IAPPackage::GetOnetimeSubGift() const {
    return ValueAt(m_ItemPackages, 0, "subscription gift");
}
ItemPackage IAPPackage::GetDailySubRewards() const {
    return ValueAt(m_ItemPackages, 1, "subscription gift");
}

std::string TradingGoldPack::GetTitle() const {
    return GameText(nameID);
}

void SpinPackage::Setup(int slot, Item kind, int amount, float weight) {
    id = slot;
    item = ItemPackage(kind, amount);
    chance = weight;
}

void BoxRewardPackage::Setup(int entry, Item kind, int amount, int weight) {
    id = entry;
    item = ItemPackage(kind, amount);
    chance = weight;
}

// The shorter overload has to run first, because it replaces the whole item and would discard a
// range set earlier.
void BoxRewardPackage::Setup(int entry, Item kind, int lowest, int highest, int weight) {
    Setup(entry, kind, 4, weight);
    item.initRandomAmount(lowest, highest);
}

void PreBoosterPackageInfo::init(int boosterID, int units, int gold, float strength) {
    id = boosterID;
    amount = units;
    price = gold;
    value = strength;
}

void PreBoosterPackageInfo::TextID(int title, int description) {
    titleID = title;
    descriptionID = description;
}

std::string PreBoosterPackageInfo::GetTitle() const {
    return GameText(titleID);
}
std::string PreBoosterPackageInfo::GetDescription() const {
    return GameText(descriptionID);
}

// Ignores the `price` stored by init() and asks the catalogue anew each time, so the price moves
// as the player passes levels.
int DoubleGoldBoosterPackageInfo::GetPrice() const {
    return Catalogue().GetBetPrice(Profile().GetLevelPass());
}

}  // namespace q7
