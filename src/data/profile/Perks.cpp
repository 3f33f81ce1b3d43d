/*
 * Looks up the catalogue entry of a skill or card by id and caches its value for the level; the
 * Init call comes first, as UpdateValue gives 0 without an entry.
 */
#include "data/profile/Perks.h"

#include "data/catalogue/GameData.h"

namespace q7 {

void Skill::InitSkillInfo() {
    skillInfo = Catalogue().GetSkillInfo(id);
}
void Skill::UpdateValue() {
    currentValue = skillInfo ? skillInfo->GetValueByLevel(level) : 0;
}

void Skill::LevelUp() {
    level = std::min(level + 1, SkillInfo::kMaxLevel);
    UpdateValue();
}

void Card::InitCardInfo() {
    cardInfo = Catalogue().GetCardInfo(id);
}
void Card::UpdateValue() {
    currentValue = cardInfo ? cardInfo->GetValueByLevel(level) : 0;
}

}  // namespace q7
