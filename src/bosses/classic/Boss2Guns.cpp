/*
 * Plays the recoil animation of Boss2's guns when their patterns release bullets, and keeps the
 * big side guns out of sight until Appear is called.
 */
#include "bosses/classic/Boss2Guns.h"

#include "bosses/patterns/ClassicPatterns.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

Callback Recoil(MainPart* gun) {
    return {gun, [gun] { gun->PlayGunAnim("shoot", false); }};
}

}  // namespace

void WeaponBoss2State1AoeGun::OnSetUp() {
    // In place of the muzzle flash.
    if (m_ShootPattern) m_ShootPattern->SetBulletAppearCallback(Recoil(this));
}

void WeaponBoss2State1MiniGun::OnSetUp() {
    OnEachBullet(Recoil(this));
}

void WeaponBoss2BigSideGun::Describe(Fields& fields) {
    BarrelGun::Describe(fields);
    fields("m_GunPositions", m_GunPositions);
}

void WeaponBoss2BigSideGun::OnSetUp() {
    // The muzzle positions go only to a pattern of this class. With another pattern, or none, the
    // step is skipped.
    if (const auto burst = m_ShootPattern.As<SPBoss2BigSideShoot>()) burst->SetGunPosisitions(m_GunPositions);
    OnEachBullet(Recoil(this));
    HideImage();
}

void WeaponBoss2BigSideGun::Appear() {
    if (m_PartSprite) m_PartSprite->ShowImage(true);
}

void Boss2BarrierCollider::Describe(Fields& fields) {
    fields("m_Barrier", m_Barrier);
}

void Boss2PanelController::Describe(Fields& fields) {
    fields("m_Gun", m_Gun);
    // Offers AppearGun under its name, next to the gun field.
    fields.Method("AppearGun", this, &Boss2PanelController::AppearGun);
}

}  // namespace q7
