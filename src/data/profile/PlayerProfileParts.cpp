// Ships, sub-ships and core powers, the loadout, skills and cards.

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "data/Lookup.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"

namespace q7 {
namespace {

// NONE is left out because it has no list of its own.
constexpr PartType kPartTypes[] = {PartType::MAIN, PartType::SUB, PartType::COREPOWER};
/// The skill of each main ship's special shot.
constexpr int kSpecialSkills[] = {1, 2, 3, 13, 15};

AnalyticsManager& Analytics() {
    return *GameManager::Instance()->m_AnalyticsManager;
}

void ReportUpgrade(MissionTargetID target) {
    ProfileManager::Instance()->NotifiAchievement(target);
    ProfileManager::Instance()->NotifOutsideQuest(target);
}

int PowerOf(const MachinePart& part, PartType type) {
    const GameData& data = Catalogue();
    if (type == PartType::MAIN) return data.GetAttackMainShipPoint(part.id, part.level, part.rank);
    if (type == PartType::SUB) return data.GetAttackSubShipPoint(part.id, part.level, part.rank);
    return data.GetPowerCorePoint(part.id, part.level, part.rank);
}

}  // namespace

// Any type other than SUB and COREPOWER gets the main ships, NONE included. Callers that must not
// touch the main ships for NONE therefore test for it first, as GetMachinePartById and
// AddMachinePart do.
const std::deque<MachinePart>& PlayerProfile::GetAllMachinePart(PartType type) const {
    if (type == PartType::SUB) return m_SubShips;
    return type == PartType::COREPOWER ? m_CorePowers : m_MainShips;
}

// Shares the choice of list with the const version. Casting const away is allowed because this
// method runs only on a non-const profile, whose lists are not const either.
std::deque<MachinePart>& PlayerProfile::PartsOf(PartType type) {
    return const_cast<std::deque<MachinePart>&>(GetAllMachinePart(type));
}

MachinePart* PlayerProfile::GetMachinePartById(int id, PartType type) {
    return type == PartType::NONE ? nullptr : FindByID(PartsOf(type), id);
}

const MachinePart* PlayerProfile::GetMachinePartById(int id, PartType type) const {
    return type == PartType::NONE ? nullptr : FindByID(GetAllMachinePart(type), id);
}

// A part whose id is already in the list is left untouched, level and pieces included. UnlockPart
// and AddPiece rely on this to call it without checking first.
void PlayerProfile::AddMachinePart(const MachinePart& part, PartType type) {
    if (type != PartType::NONE && !GetMachinePartById(part.id, type)) PartsOf(type).push_back(part);
}

// Handles both a new part and one that is listed as locked because only pieces were collected. The
// level is raised to at least 1, so an unlocked part keeps its higher level and a locked one keeps
// its pieces.
void PlayerProfile::UnlockPart(int id, PartType type) {
    AddMachinePart(GameData::GetFreshMachinePart(id, type), type);
    MachinePart* part = GetMachinePartById(id, type);
    if (!part) return;
    part->level = std::max(part->level, 1);
    part->Init();
}

bool PlayerProfile::IsUnlockPart(int id, PartType type) const {
    const MachinePart* part = GetMachinePartById(id, type);
    return part && part->level > 0;
}

void PlayerProfile::AddPiece(int id, int pieces, PartType type) {
    MachinePart locked = GameData::GetFreshMachinePart(id, type);
    // Level 0 marks a part as locked: it can gather pieces without IsUnlockPart counting it. A
    // part already owned at level 7 stays at 7, since AddMachinePart ignores this entry.
    locked.level = 0;
    AddMachinePart(locked, type);
    if (MachinePart* part = GetMachinePartById(id, type)) part->AddPiece(pieces);
}

void PlayerProfile::UpgradePart(int id, PartType type) {
    int newLevel = 1;
    if (MachinePart* part = FindByID(PartsOf(type), id); part && part->level < part->maxLevel) {
        part->LevelUp(1);
        // Read back from the part so that the analytics below get the level after the upgrade.
        newLevel = part->level;
    }
    switch (type) {
        case PartType::MAIN:
            ReportUpgrade(MissionTargetID::UPGRADE_MAINSHIP);
            Analytics().UpgradeMainShip(id, newLevel);
            break;
        case PartType::SUB:
            ReportUpgrade(MissionTargetID::UPGRADE_SUBSHIP);
            Analytics().UpgradeSubShip(id, newLevel);
            break;
        case PartType::COREPOWER:
            ReportUpgrade(MissionTargetID::UPGRADE_COREPOWER);
            Analytics().UpgradeCorePower(id, newLevel);
            break;
        case PartType::NONE: break;
    }
}

// Includes locked parts, which GetUnlockedPartIDs leaves out.
std::vector<int> PlayerProfile::GetAllMachinePartID(PartType type) const {
    std::vector<int> ids;
    std::ranges::transform(GetAllMachinePart(type), std::back_inserter(ids), &MachinePart::id);
    return ids;
}

// Returns copies, so changing them does not change the profile.
std::vector<MachinePart> PlayerProfile::GetUnlockedParts(PartType type) const {
    std::vector<MachinePart> parts;
    std::ranges::copy_if(GetAllMachinePart(type), std::back_inserter(parts),
                         [](const MachinePart& part) { return part.level > 0; });
    return parts;
}

std::vector<int> PlayerProfile::GetUnlockedPartIDs(PartType type) const {
    std::vector<int> ids;
    for (const MachinePart& part : GetAllMachinePart(type)) {
        if (part.level > 0 && !Contains(ids, part.id)) ids.push_back(part.id);
    }
    return ids;
}

// Gives the separate m_Once levels, not the level of any part in the lists; for those use
// GetPartLevelByID or GetCurrentPartLevel.
int PlayerProfile::GetPartLevel(PartType type) const {
    if (type == PartType::SUB) return m_OnceSubShipLevel;
    return type == PartType::COREPOWER ? m_OnceShieldLevel : m_OnceMainWeaponLevel;
}

// A part that is not in the list counts as level 1, while one that is listed but locked gives 0.
int PlayerProfile::GetPartLevelByID(int id, PartType type) const {
    const MachinePart* part = FindByID(GetAllMachinePart(type), id);
    return part ? part->level : 1;
}

// With value1 10 and an increase of 2, a part at level 3 gives 16. One that is not in the list is
// valued at level 1, so 12, and one unknown to the catalogue gives 0.
float PlayerProfile::GetPartValue1(int id, PartType type) const {
    const PartInfo* info = Catalogue().GetPartInfo(id, type);
    return info ? info->value1 + info->increaseValue1 * static_cast<float>(GetPartLevelByID(id, type)) : 0;
}

float PlayerProfile::GetPartValue2(int id, PartType type) const {
    const PartInfo* info = Catalogue().GetPartInfo(id, type);
    return info ? info->value2 + info->increaseValue2 * static_cast<float>(GetPartLevelByID(id, type)) : 0;
}

// On a tie the last part wins: levels 3, 5, 5 give the id of the third. An empty list gives id 1,
// to go with the level 0 from GetHighestPartLevel.
int PlayerProfile::GetHighestPartID(PartType type) const {
    const int highest = GetHighestPartLevel(type);
    int id = 1;
    for (const MachinePart& part : GetAllMachinePart(type)) {
        if (part.level == highest) id = part.id;
    }
    return id;
}

int PlayerProfile::GetHighestPartLevel(PartType type) const {
    int highest = 0;
    for (const MachinePart& part : GetAllMachinePart(type)) highest = std::max(highest, part.level);
    return highest;
}

int PlayerProfile::GetTotalUpgradedLevel(PartType type) const {
    int total = 0;
    for (const MachinePart& part : GetAllMachinePart(type)) total = SaturatingAdd(total, part.level);
    return total;
}

bool PlayerProfile::IsGoodToUpgrade() const {
    return std::ranges::any_of(kPartTypes, [this](PartType type) { return IsGoodToUpgrade(type); });
}

// Only the part that GetHighestPartID picks is judged, not every part of the type.
bool PlayerProfile::IsGoodToUpgrade(PartType type) const {
    const int id = GetHighestPartID(type);
    const int level = GetHighestPartLevel(type);
    // The order matters: the price is asked for only once the level is below the cap and the shop
    // is known to list a price for it.
    return level < MachinePart::kMaxLevel && Catalogue().HasShopPrice(id, level, type) &&
           IsEnoughGold(GameManager::Instance()->GetUpgradePrice(id, level, type));
}

// Ids start at 1 and the table at 0, so id 1 reads entry 0. The same holds for the two look-ups
// below.
const UnlockCondition* PlayerProfile::GetUnlockMainCoditionById(int id) const {
    return ElementAt(Catalogue().m_UnlockMainCondition, id - 1, "main ship price");
}

const UnlockCondition* PlayerProfile::GetUnlockSubCoditionById(int id) const {
    return ElementAt(Catalogue().m_UnlockSubCondition, id - 1, "sub-ship price");
}

const UnlockCondition* PlayerProfile::GetUnlockCorePowerCoditionById(int id) const {
    return ElementAt(Catalogue().m_UnlockCorePowerCondition, id - 1, "core power price");
}

// For each type this adds the power of the first part, the best power, and a quarter of each part
// that does not beat the best so far. Powers 100, 40, 60 give 100 + 100 + 10 + 15 = 225; the first
// part counts twice when it is also the best. The comparison runs in list order, so reordering a
// list can change the result. Each quarter is rounded down on its own.
int PlayerProfile::GetCombatPower() const {
    int total = 0;
    for (const PartType type : kPartTypes) {
        const auto& parts = GetAllMachinePart(type);
        if (parts.empty()) continue;
        int best = 0;
        for (const MachinePart& part : parts) {
            const int power = PowerOf(part, type);
            if (power > best) {
                best = power;
            } else {
                total += power / 4;
            }
        }
        total += PowerOf(parts.front(), type) + best;
    }
    return total;
}

int PlayerProfile::GetUsingPartID(PartType type) const {
    return ValueAt(m_CurrentUsingParts, static_cast<int>(type), "loadout slot");
}

void PlayerProfile::SelectPart(int id, PartType type) {
    // at() throws if the loadout has no slot for this type, so the list must be filled before a
    // part is selected.
    m_CurrentUsingParts.at(static_cast<size_t>(type)) = id;
    SaveDataToLocal();
}

void PlayerProfile::ClearSelects() {
    // Each SelectPart saves, so this writes the profile three times.
    for (const PartType type : kPartTypes) SelectPart(1, type);
}

// Changes the loadout in memory only; unlike SelectPart, it does not save.
void PlayerProfile::Reroll() {
    for (int& id : m_CurrentUsingParts) id = Random::Range(1, 3);
}

// The type is stored even when it matches none of the three, in which case the loadout stays as it
// is.
void PlayerProfile::SetTrial(int id, TRIAL_TYPE type) {
    m_TrialType = type;
    if (type == TRIAL_TYPE::MAIN_SHIP) SetMainPart(id);
    if (type == TRIAL_TYPE::SUB_SHIP) SetSubPart(id);
    if (type == TRIAL_TYPE::CORE_POWER) SetShieldPart(id);
}

// 0 means either the first part or that the id was not found, so the result cannot be used to test
// for ownership.
int PlayerProfile::GetIndexOfPart(int id, PartType type) const {
    const auto& parts = GetAllMachinePart(type);
    const auto found = std::ranges::find(parts, id, &MachinePart::id);
    return found == parts.end() ? 0 : static_cast<int>(found - parts.begin());
}

// If the selected id is not in the list, GetIndexOfPart answers 0 and the level of the first part
// is returned.
int PlayerProfile::GetCurrentPartLevel(PartType type) const {
    return ValueAt(GetAllMachinePart(type), GetIndexOfPart(GetUsingPartID(type), type), "part").level;
}

void PlayerProfile::UnlockSkill(int id) {
    if (GetSkillByID(id)) return;
    // Works on the entry inside m_Skills, so the info and value set below are kept in the profile.
    Skill& skill = m_Skills.emplace_back(Skill{.id = id, .level = 1});
    skill.InitSkillInfo();
    skill.UpdateValue();
    ProfileManager::Instance()->NotifiAchievement(MissionTargetID::UNLOCKED_SKILL);
}

// Goes through the whole list rather than stopping at the first match, and saves even if no skill
// has this id.
void PlayerProfile::LevelUpSkill(int id) {
    for (Skill& skill : m_Skills) {
        if (skill.id != id) continue;
        skill.LevelUp();
        Analytics().UpgradeSkill(id, skill.level);
    }
    SaveDataToLocal();
}

const Skill* PlayerProfile::GetSkillByID(int id) const {
    return FindByID(m_Skills, id);
}

float PlayerProfile::GetSkillValueByID(int id) const {
    const Skill* skill = GetSkillByID(id);
    return skill ? skill->currentValue : 0;
}

// Ship 4 maps to skill 13. The result is null for a ship outside 1 to 5, and also when the player
// does not have the skill yet.
const Skill* PlayerProfile::GetSpecialSkillByMainShipID(int shipID) const {
    return shipID >= 1 && shipID <= std::ssize(kSpecialSkills) ? GetSkillByID(kSpecialSkills[shipID - 1]) : nullptr;
}

// A card is identified by id and level together, so levels 1 and 2 of one id are held as two
// cards. Unlocking a pair already held returns early, with no event, achievement or analytics.
void PlayerProfile::UnlockCard(int id, int level) {
    if (IsUnlockCard(id, level)) return;
    Card& card = m_Cards.emplace_back(Card{.id = id, .level = level});
    card.InitCardInfo();
    card.UpdateValue();
    ProfileManager::Instance()->NotifiAchievement(MissionTargetID::UNLOCKED_CARD);
    EventManager::TriggerEvent("UpdateCardInfo");
    Analytics().UnlockCard(id, level);
}

std::vector<Card> PlayerProfile::GetCardByID(int id) const {
    std::vector<Card> cards;
    std::ranges::copy_if(m_Cards, std::back_inserter(cards), [id](const Card& card) { return card.id == id; });
    return cards;
}

// The level must match exactly: holding level 2 does not count as holding level 1.
bool PlayerProfile::IsUnlockCard(int id, int level) const {
    return std::ranges::any_of(m_Cards, [=](const Card& card) { return card.id == id && card.level == level; });
}

// Adds up every level held of the card: current values of 5 and 8 give 13, and a card not held
// gives 0.
float PlayerProfile::GetTotalValueByCardID(int id) const {
    float total = 0;
    for (const Card& card : m_Cards) {
        if (card.id == id) total += card.currentValue;
    }
    return total;
}

}  // namespace q7
