/*
 * Builds the ship's stats and parts from a Loadout, swaps parts in flight and answers questions
 * about levels, ranks, cards and skills. The per-slot arrays of m_Loadout share one index, the
 * PartType value, and lookups of a missing part fall back to defaults. InitData must run before
 * InitWeaponPart and InitFighterPower, which already read the loadout. A part change stores the
 * new rank, part and ID before it recounts the power or runs the buffs again.
 */
#include "battle/hud/PanelIngame.h"
#include "combat/ship/CorePart.h"
#include "combat/ship/Fighter.h"
#include "combat/subships/SubPart.h"
#include "combat/weapons/WeaponMainPlayer.h"
#include "core/assets/SpriteManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/physics/Collider.h"

namespace q7 {
namespace {

/// Far smaller than the picture: only the cockpit can be hit.
constexpr float kHitRadius = 0.4f;
constexpr int kStartBooster = 3;
constexpr Vec3 kMagnetPosition{-1, 0.7f, 0};
/// By main ship, from 1.
constexpr std::array kSpecialSkills{1, 2, 3, 13, 15};

// The type serves directly as an array index, so the getters below deal with PartType::NONE before
// they come here.
size_t Slot(PartType type) {
    return static_cast<size_t>(type);
}

}  // namespace

// Build-up

void Fighter::InitCharacterInfo(const CharacterInfo& info) {
    Character::InitCharacterInfo(info);
    SetCollider(kHitRadius);
}

void Fighter::InitData(Loadout loadout, ControlMode mode) {
    m_Loadout = std::move(loadout);
    m_ControlMode = mode;
}

void Fighter::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    Character::InitWeaponPart(parts, level);
    UpdateExplosionColor();
    UpdateTail();
}

void Fighter::InitShieldPart(int id, int level, int rank, float value1, float value2) {
    Character::InitShieldPart(id, level, rank, value1, value2);
    // GetHPs counts this rank into the health, so it has to be set before InitFighterPower runs.
    m_CurrentCoreRank = rank;
}

void Fighter::InitSubPart(int id, int level, int rank, float value1, float value2) {
    Character::InitSubPart(id, level, rank, value1, value2);
    m_CurrentSubRank = rank;
}

void Fighter::InitFighterPower() {
    const Ref<GameManager> game = GameManager::Instance();
    const CharacterInfo& record = *m_CharacterInfo;
    m_CurrentBooster = m_PreviousBooster = 0;
    m_IsDangerousTime = false;
    m_CurrentMainShipID = record.id;
    // The rank is remembered so that a later ship change can take off exactly the bonus that is
    // added below.
    m_CurrentMainRank = GetPartRankByID(record.id, PartType::MAIN);

    InitSpecification(GetHPs(), GetMainDamage(), record.speed, record.maxSpeed, record.acceleration, m_Level);
    if (m_CorePart) {
        m_CorePart->OnExecutePowerCore();
        m_CorePart->SetShieldAuraColor(Catalogue().GetAuraItemColor(GetCurrentUsingID(PartType::COREPOWER)));
    }
    Hud()->UpdateBoosterBar(0);
    // With its collider off, the ship can't be touched in debug mode.
    if (game->IsInDebugMode()) m_Collider->SetEnabled(false);
    UpdateWings();
    ApplyCards();
    AddIncreaseDamage(Catalogue().GetRankChangedValue(m_CurrentMainRank));
    if (game->IsUsingPreBooster(PreBoosterType::MAGNET)) {
        const Ref<SceneObject> magnet = SpriteManager::Instance()->m_MagnetSkeletonPrefab.Instantiate(this);
        if (magnet) magnet->SetLocalPosition(kMagnetPosition);
    }
    EventManager::TriggerEvent("UpdateSkillButton");
}

void Fighter::ApplyCards() {
    for (const Card& card : m_Loadout.m_Cards) {
        // Damage cards count in whole numbers: 12.7 adds 12. The super time below takes the value
        // uncut.
        const int value = static_cast<int>(card.currentValue);
        if (card.id == kDamageCard) AddIncreaseDamage(value);
        // When it runs out, super mode ends as usual and the level falls to the kept one.
        if (card.id == kStartSuperTimeCard) m_SuperTime += card.currentValue;
        if (card.id != kSubDamageCard) continue;
        AddIncreaseSubShipDamage(value);
        // The first pair was built before the ship knew its bonus.
        for (const Ref<Character>& sub : SubFighters()) sub->AddIncreaseDamage(value);
    }
}

void Fighter::ApplyPreBoosters() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game->IsUsingPreBooster(PreBoosterType::MAX_HP)) {
        BuffInfo buff;
        buff.Init(BuffTypeID::HP, Catalogue().GetPreBoosterPackagedInfo(PreBoosterType::MAX_HP)->value, true);
        AddBuff(buff);
    }
    // SetBooster also refreshes damage, laser width and HUD, so the ship starts at level 3 with
    // matching power.
    if (game->IsUsingPreBooster(PreBoosterType::B_BOOSTER)) SetBooster(kStartBooster);
}

void Fighter::InitMagnetRange(float range) {
    m_MagnetCollider->radius = range;
}

void Fighter::UpdateExplosionColor() {
    m_WeaponMainPlayer->SetBulletExplodeEffectColor(
        GameData::GetPlayerExplosionColorType(GetCurrentPartMilestone(PartType::MAIN)));
}

// Changing a part in flight

void Fighter::UsePart(PartType type, int id) {
    // ID and level are stored together, because GetMainDamage goes by the stored level and not by
    // the ID.
    m_Loadout.m_UsingPartIDs[Slot(type)] = id;
    m_Loadout.m_CurrentPartLevels[Slot(type)] = GetPartLevelByID(id, type);
}

void Fighter::ChangePartTo(CharacterPart& part, int recordID, int id, PartType type) {
    // For a main ship recordID names its weapon while id names the ship, and level, rank and
    // values come from the ship. The other parts pass the same ID twice.
    part.ChangePart(recordID, GetPartLevelByID(id, type), GetPartRankByID(id, type), GetPartValue1(id, type),
                    GetPartValue2(id, type));
}

void Fighter::OnChangeMainPart(int id) {
    const CharacterInfo* record = Catalogue().GetFighterInfo(id);
    // Both checks come before the first change, so an unknown or unarmed ship leaves the present
    // one untouched.
    if (!record || record->weapons.empty()) return;
    // The old bonus must go while m_CurrentMainRank still holds the old rank. Otherwise it would
    // stay in the total after each change.
    SubtractIncreaseDamage(Catalogue().GetRankChangedValue(m_CurrentMainRank));
    m_CurrentMainShipID = id;
    m_CurrentMainRank = GetPartRankByID(id, PartType::MAIN);
    AddIncreaseDamage(Catalogue().GetRankChangedValue(m_CurrentMainRank));
    m_CharacterInfo = record;
    // The beam takes its looks from the ship in use, so that comes first.
    UsePart(PartType::MAIN, id);
    // A ship that isn't the main player's changes parts without touching the profile.
    if (IsMainPlayer) Profile().SetMainPart(id);

    WeaponMainPlayer& weapon = *m_WeaponMainPlayer;
    ChangePartTo(weapon, record->weapons.front(), id, PartType::MAIN);
    // The qualified call asks for MainPart's own attack speed, even where the weapon's class
    // overrides it.
    weapon.initReloadTime(weapon.MainPart::GetAttackSpeed());
    // After the weapon configured its bullets, which keep the old ship's colour until they are configured again.
    UpdateExplosionColor();
    UpdateWings();
    // The recount needs the level that UsePart stored above. Done earlier, it would give the new
    // ship the old one's damage.
    RecountBaseFighterPower();
    UpdateImage();
    UpdateTail();
}

void Fighter::OnChangeCorePower(int id) {
    if (!m_CorePart) return;
    m_CurrentCoreRank = GetPartRankByID(id, PartType::COREPOWER);
    ChangePartTo(*m_CorePart, id, id, PartType::COREPOWER);
    UsePart(PartType::COREPOWER, id);
    if (IsMainPlayer) Profile().SetShieldPart(id);
    // Health depends on both the core rank and the ID in use, so both are replaced before this
    // recount.
    RecountBaseFighterPower();
    m_CorePart->SetShieldAuraColor(Catalogue().GetAuraItemColor(id));
    EventManager::TriggerEvent("UpdateSkillButton");
    ActiveCorePower(false, false);
}

void Fighter::OnChangeSubPart(int id) {
    m_CurrentSubRank = GetPartRankByID(id, PartType::SUB);
    ChangePartTo(*m_SubPart, id, id, PartType::SUB);
    UsePart(PartType::SUB, id);
    if (IsMainPlayer) Profile().SetSubPart(id);
    // Neither GetHPs nor GetMainDamage looks at the sub part, so the full recount is left out and
    // only the buffs run again.
    ReExecuteAllBuff();
    ActiveChangeSubShipEffect();
}

// Questions about the loadout

int Fighter::GetHPs() const {
    const PowerInfo* power =
        Catalogue().GetPowerInfo(GetPartLevelByID(GetCurrentUsingID(PartType::COREPOWER), PartType::COREPOWER));
    // Without a power record the base is 1 and not 0, so the ship still has some health.
    const int base = power ? power->HP() : 1;
    const int bonus =
        Catalogue().GetRankChangedValue(m_CurrentCoreRank) + static_cast<int>(GetTotalValueByCardID(kHpCard));
    // Rank and card bonuses are summed as percentages before they are applied: base 500 with 10
    // from the rank and 15 from cards gives 500 + 500 * 25 / 100 = 625. Integer division drops the
    // rest.
    return base + base * bonus / 100;
}

int Fighter::GetMainDamage() const {
    const PowerInfo* power = Catalogue().GetPowerInfo(GetCurrentPartLevel(PartType::MAIN));
    return power ? power->MainDamage() : 0;
}

int Fighter::GetCurrentUsingID(PartType type) const {
    return type == PartType::NONE ? 1 : m_Loadout.m_UsingPartIDs[Slot(type)];
}

int Fighter::GetCurrentPartLevel(PartType type) const {
    return type == PartType::NONE ? 1 : m_Loadout.m_CurrentPartLevels[Slot(type)];
}

int Fighter::GetCurrentPartMilestone(PartType type) const {
    // Levels 1 to 9 are milestone 1 and 10 to 19 milestone 2, so level 25 gives 25 / 10 + 1 = 3.
    return GetPartLevelByID(GetCurrentUsingID(type), type) / 10 + 1;
}

const MachinePart* Fighter::GetMachinePartByID(int id, PartType type) const {
    if (type == PartType::NONE) return nullptr;
    for (const MachinePart& part : m_Loadout.m_MachineParts[Slot(type)]) {
        // The pointer leads into m_Loadout itself and is valid only while that list isn't changed.
        // Null means that the loadout has no such part.
        if (part.id == id) return &part;
    }
    return nullptr;
}

int Fighter::GetPartLevelByID(int id, PartType type) const {
    const MachinePart* part = GetMachinePartByID(id, type);
    // A missing part counts as level 1, and so does one stored with a lower level.
    return part ? std::max(1, part->level) : 1;
}

int Fighter::GetPartRankByID(int id, PartType type) const {
    const MachinePart* part = GetMachinePartByID(id, type);
    return part ? part->rank : 1;
}

float Fighter::GetPartValue1(int id, PartType type) const {
    const PartInfo* record = Catalogue().GetPartInfo(id, type);
    // Growth is linear and level 1 already includes one increase: value 10 with increase 2 at
    // level 5 gives 10 + 2 * 5 = 20.
    return record ? record->value1 + record->increaseValue1 * static_cast<float>(GetPartLevelByID(id, type)) : 0;
}

float Fighter::GetPartValue2(int id, PartType type) const {
    const PartInfo* record = Catalogue().GetPartInfo(id, type);
    return record ? record->value2 + record->increaseValue2 * static_cast<float>(GetPartLevelByID(id, type)) : 0;
}

int Fighter::GetIndexOfPart(int id, PartType type) const {
    const MachinePart* part = GetMachinePartByID(id, type);
    // The distance from the start of the list is the index. A missing part gives 0, which callers
    // can't tell from the first entry.
    return part ? static_cast<int>(part - m_Loadout.m_MachineParts[Slot(type)].data()) : 0;
}

std::vector<Card> Fighter::GetCardByID(int cardID) const {
    std::vector<Card> cards = m_Loadout.m_Cards;
    // Only the local copy is thinned out, and the loadout keeps all its cards.
    std::erase_if(cards, [cardID](const Card& card) { return card.id != cardID; });
    return cards;
}

float Fighter::GetTotalValueByCardID(int cardID) const {
    float total = 0;
    // Several cards with one ID add up, and without a match the total is 0.
    for (const Card& card : GetCardByID(cardID)) total += card.currentValue;
    return total;
}

const Skill* Fighter::GetSkillByID(int skillID) const {
    for (const Skill& skill : m_Loadout.m_Skills) {
        if (skill.id == skillID) return &skill;
    }
    return nullptr;
}

const Skill* Fighter::GetSpecialSkillByMainShipID(int shipID) const {
    // Ship IDs count from 1. ID 0 wraps round to a huge unsigned index, so one comparison rejects
    // both ends. Ship 4 gives index 3 and thus skill 13.
    const auto index = static_cast<size_t>(shipID - 1);
    return index < kSpecialSkills.size() ? GetSkillByID(kSpecialSkills[index]) : nullptr;
}

}  // namespace q7
