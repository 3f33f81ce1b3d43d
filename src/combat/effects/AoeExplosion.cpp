/*
 * Deals a blast's damage on contact and hands the blast back to its pool after three seconds.
 * Setup has to run at each reuse, since it restarts the age that OnFrame adds to.
 */
#include "combat/effects/AoeExplosion.h"

#include "core/assets/SpriteManager.h"
#include "core/entities/Character.h"
#include "engine/physics/Collider.h"

namespace q7 {

void AoeExplosion::Setup(int damage, Vec3 position, IngameType targetType) {
    SetPosition(position);
    m_LifeTime = 0;
    m_Damage = damage;
    m_TargetType = targetType;
}

void AoeExplosion::OnFrame() {
    constexpr float kLifeTime = 3;
    m_LifeTime += Time::Delta();
    if (m_LifeTime >= kLifeTime) SpriteManager::Instance()->DespawnPool(this);
}

void AoeExplosion::OnContactEnter(Collider& other) {
    Ref<ITakenDamage> victim;
    if (m_TargetType == IngameType::ENEMY && other.HasTag("Enemy")) {
        victim = other.GetComponent<ITakenDamage>();
    } else if (m_TargetType == IngameType::MAIN_FIGHTER && other.HasTag("Player")) {
        // The player's collider may sit on a child, so the Character is sought up the parents.
        victim = other.Self().GetComponentInParents<Character>();
    }
    if (victim) victim->OnHit(m_Damage, Position());
}

}  // namespace q7
