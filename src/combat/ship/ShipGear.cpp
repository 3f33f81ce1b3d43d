/*
 * Gives the gear around a ship its behaviour: charge effects, wing skins, the magnet's pull and
 * the super boom's blast. The magnet and the boom work through collider contacts and choose their
 * targets by tag. The boom comes from a sprite pool, and its Trigger and Deactive are registered
 * by name in Describe.
 */
#include "combat/ship/ShipGear.h"

#include "battle/items/IngameItem.h"
#include "combat/ship/Fighter.h"
#include "core/assets/SpriteManager.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

Ref<IngameItem> ItemOf(const Collider& collider) {
    // Null stands for both a foreign collider and a tagged one without the component, so callers
    // need one check.
    return collider.HasTag("IngameItem") ? collider.GetComponent<IngameItem>() : nullptr;
}

}  // namespace

void AbilityPowerStartEffect::Describe(Fields& fields) {
    fields("m_Effects", m_Effects);
}

void AbilityPowerStartEffect::PlayEffects() {
    for (const Ref<ParticleGroup>& effect : m_Effects) effect->Play();
}

void AbilityPowerStartEffect::StopEffects() {
    for (const Ref<ParticleGroup>& effect : m_Effects) effect->Stop();
}

void MainShip4GunBones::Describe(Fields& fields) {
    fields("Gun_R", Gun_R);
    fields("Gun_L", Gun_L);
}

void WingController::Describe(Fields& fields) {
    fields("m_WingParts", m_WingParts);
}

void WingController::SetSkin(std::string_view name) {
    for (const Ref<Skeleton>& part : m_WingParts) part->SetSkin(name);
}

void MagnetAura::OnContactEnter(Collider& other) {
    const Ref<IngameItem> item = ItemOf(other);
    if (item && (item->m_ItemType == ItemType::POWER_BOOSTER || item->m_ItemType == ItemType::MISC)) item->Absorb(this);
}

void MagnetAura::OnContactExit(Collider& other) {
    // The exit doesn't ask for the type, so UnAbsorb also reaches items that were not being
    // pulled.
    if (const Ref<IngameItem> item = ItemOf(other)) item->UnAbsorb();
}

void SuperBoom::Describe(Fields& fields) {
    fields("m_Animator", m_Animator);
    fields.Method("Trigger", this, &SuperBoom::Trigger);
    fields.Method("Deactive", this, &SuperBoom::Deactive);
}

void SuperBoom::OnContactEnter(Collider& other) {
    if (other.HasTag("Bullet")) other.Self().SendMessage("DestroyByClearBullet");
    if (!other.HasTag("Enemy")) return;
    const Ref<ITakenDamage> victim = other.GetComponent<ITakenDamage>();
    const Ref<Fighter> ship = GameManager::Instance()->GetFighter();
    // The damage is worked out at the moment of contact, ten times the main weapon's: 50 there
    // means 500 for each enemy touched. Without a ship there is no hit.
    if (victim && ship) victim->OnHit(ship->GetSuperBoomDamage(), other.Position());
}

void SuperBoom::Trigger() {
    m_Animator->SetTrigger("Explode");
}

void SuperBoom::Deactive() {
    // The boom goes back to the pool instead of being destroyed, to match SpawnPool in
    // ActiveSuperBoom.
    SpriteManager::Instance()->DespawnPool(this);
}

}  // namespace q7
