/*
 * Gives the boss's guns their aiming, extra pattern and muzzle effects on top of BossPart.
 * Whatever a gun adds when it fires, it also ends when it is stopped or destroyed.
 */
#include "bosses/classic/Boss3Guns.h"

#include "combat/patterns/ShootPattern.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Boss3Weapon1::Describe(Fields& fields) {
    BossPart::Describe(fields);
    fields("_GunShotParent", _GunShotParent);
}

void Boss3Weapon1::OnRunning() {
    BossPart::OnRunning();
    if (_GunShotParent) TurnTowards(*_GunShotParent, HeadingToPlayer(*_GunShotParent), 5);
}

void WeaponBoss3CenterGun::Describe(Fields& fields) {
    Boss3Weapon1::Describe(fields);
    fields("m_ShootPattern2", m_ShootPattern2);
}

void WeaponBoss3CenterGun::OnSetUp() {
    // The second pattern is optional, so each use checks for it.
    if (m_ShootPattern2) ConnectPattern(*m_ShootPattern2);
}

void WeaponBoss3CenterGun::Fire() {
    // Without this check the second pattern would still shoot after the gun is gone.
    if (IsDestroyed()) return;
    Boss3Weapon1::Fire();
    if (m_ShootPattern2) m_ShootPattern2->Shoot();
}

void WeaponBoss3CenterGun::Destroy() {
    Boss3Weapon1::Destroy();
    if (m_ShootPattern2) m_ShootPattern2->StopAllRoutines();
}

void WeaponBoss3BigSideGun::StopFire() {
    BossPart::StopFire();
    // A stop can fall within the one-second warning, so the glow has to be ended here too.
    StopPrefireEffect();
}

void WeaponBoss3MissileGun::Describe(Fields& fields) {
    BossPart::Describe(fields);
    fields("m_GunPoss", m_GunPoss);
}

void WeaponBoss3MissileGun::OnSetUp() {
    OnEachBullet({this, &WeaponBoss3MissileGun::PlayHeadGunEffect});
    onShootDoneEvent.Add({this, &WeaponBoss3MissileGun::StopHeadGunEffect});
}

Vec3 WeaponBoss3MissileGun::GetGunPos() {
    if (m_GunPoss.empty()) return BossPart::GetGunPos();
    // Draws a tube anew on each call; with four tubes the index runs from 0 to 3. Entries must not
    // be null.
    return m_GunPoss[Random::Range(0, static_cast<int>(m_GunPoss.size()))]->Position();
}

void WeaponBoss3MissileGun::Destroy() {
    BossPart::Destroy();
    // Destruction can cut a burst short, before the shoot-done event has ended the effect.
    StopHeadGunEffect();
}

}  // namespace q7
