/*
 * Gives a wingman's first weapon the spark colour of its class, and plays the "Fire" animation
 * with each shot, holding fire in debug mode.
 */
#include "combat/subships/SubFighter.h"

#include "combat/weapons/MainPart.h"
#include "core/flow/GameManager.h"

namespace q7 {

void SubFighter::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    Character::InitWeaponPart(parts, level);
    if (!m_MainParts.empty()) m_MainParts.front()->SetBulletExplodeEffectColor(SparkColor());
}

void SubFighter::Fire() {
    if (GameManager::Instance()->IsInDebugMode()) return;
    Character::Fire();
    m_Image->TriggerAnim("Fire");
}

}  // namespace q7
