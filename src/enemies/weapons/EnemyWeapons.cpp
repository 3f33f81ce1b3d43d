/*
 * Adapts MainPart by overriding single steps of a weapon's life: setup, reload, aiming, firing and
 * destruction. Most overrides run the base step and then add their own, but those that set a fire
 * direction do so before MainPart::Fire. The init overrides also connect the weapon to its shoot
 * pattern or effects, using the object references that Describe binds to field names.
 */
#include "enemies/weapons/EnemyWeapons.h"

#include "combat/beams/SPLightningLine.h"
#include "core/entities/AIController.h"
#include "core/entities/Character.h"
#include "enemies/patterns/VolleyPatterns.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {

void WeaponEnemy117CenterGun::ConfigBulletInfo() {
    MainPart::ConfigBulletInfo();
    // Set after the base call, so the square shape stands whatever the base wrote.
    m_BulletInfo->bulletShape = BulletShape::SQUARE;
}

void WeaponSideEnemy107::Fire() {
    SetFireDirection(kDown);
    MainPart::Fire();
}

void WeaponEnemy110::Describe(Fields& fields) {
    MainPart::Describe(fields);
    fields("m_LeftSideGunPos", m_LeftSideGunPos);
    fields("m_RightSideGunPos", m_RightSideGunPos);
}

void WeaponEnemy110::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                          bool isFixedPosition) {
    MainPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    if (const Ref<SPEnemy110Shoot> pattern = RequirePattern<SPEnemy110Shoot>(*this)) {
        // The setters take their lists by value, so the pattern holds its own copy and later
        // changes to the weapon's lists do not reach it.
        pattern->SetLeftSideGunPos(m_LeftSideGunPos);
        pattern->SetRightSideGunPos(m_RightSideGunPos);
    }
}

void PrefireWeapon::Describe(Fields& fields) {
    MainPart::Describe(fields);
    fields("m_PreEffectTime", m_PreEffectTime);
}

void PrefireWeapon::OnReloading() {
    const float before = m_CurrentReloadTime;
    MainPart::OnReloading();
    // Compares the time on both sides of the base call to catch the one step that crosses the
    // threshold. With 0.7, a step from 0.72 to 0.69 plays the effect, and the next, from 0.69,
    // does not.
    if (before > m_PreEffectTime && m_CurrentReloadTime <= m_PreEffectTime) PlayPrefireEffect();
}

Vec3 WeaponTower2::GetFireDirection() {
    return Normalized(AIController::GetPlayerPosition() - Position());
}

void WeaponTower3::Describe(Fields& fields) {
    PrefireWeapon::Describe(fields);
    fields("m_FireSparklesEffect", m_FireSparklesEffect);
}

void WeaponTower3::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                        bool isFixedPosition) {
    PrefireWeapon::init(id, level, rank, value1, value2, owner, isFixedPosition);
    // Both are optional: without either, the weapon works without sparks and logs nothing.
    if (m_ShootPattern && m_FireSparklesEffect)
        m_ShootPattern->onBulletAppearCallback.Add({m_FireSparklesEffect, &ParticleGroup::Play});
}

void WeaponEnemyShield::Describe(Fields& fields) {
    MainPart::Describe(fields);
    fields("m_ShieldParticles", m_ShieldParticles);
    fields("m_ShieldBreakEffect", m_ShieldBreakEffect);
}

void WeaponEnemyShield::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                             bool isFixedPosition) {
    MainPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    // Comes after the base init so that the base cannot overwrite it. The shield plays its own
    // break effect in Destroy.
    IsHasExplosionEffect = false;
    if (m_ShieldParticles) m_ShieldParticles->Play();
}

void WeaponEnemyShield::OnContactEnter(Collider& other) {
    if (m_Owner) m_Owner->OnContactEnter(other);
}

void WeaponEnemyShield::OnContactExit(Collider& other) {
    if (m_Owner) m_Owner->OnContactExit(other);
}

void WeaponEnemyShield::Destroy() {
    MainPart::Destroy();
    // Hides the bubble's image and stops its particles before the break effect starts. Each of the
    // three may be absent from a template.
    if (m_PartSprite) m_PartSprite->ShowImage(false);
    if (m_ShieldParticles) m_ShieldParticles->Stop();
    if (m_ShieldBreakEffect) m_ShieldBreakEffect->Play();
}

void WeaponLightning::Describe(Fields& fields) {
    MainPart::Describe(fields);
    fields("m_EndPointPart", m_EndPointPart);
}

void WeaponLightning::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                           bool isFixedPosition) {
    MainPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    if (const Ref<SPLightningLine> line = RequirePattern<SPLightningLine>(*this)) line->SetLayerMask(kEnemyRayMask);
    // Logged once here, because Fire returns silently on every shot without an end point.
    if (!m_EndPointPart) Log::Error("{} lacks m_EndPointPart", Self().FullName());
}

void WeaponLightning::Fire() {
    if (!m_EndPointPart) return;
    // Worked out anew for each shot, so the ray follows both guns as they move. It must precede
    // the base Fire.
    SetFireDirection(m_EndPointPart->GetGunPos() - GetGunPos());
    MainPart::Fire();
}

}  // namespace q7
