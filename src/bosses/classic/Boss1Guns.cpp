/*
 * Fires the small centre gun through its pattern, and runs the aiming line that Boss1 switches on
 * before the big centre gun's shot.
 */
#include "bosses/classic/Boss1Guns.h"

#include "combat/patterns/ShootPattern.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

void WeaponBoss1MiniCenterGun::Fire() {
    Reload();
    if (m_ShootPattern) m_ShootPattern->Shoot();
}

void WeaponBoss1BigCenterGun::Describe(Fields& fields) {
    BarrelGun::Describe(fields);
    fields("m_DirectionLaser", m_DirectionLaser);
}

void WeaponBoss1BigCenterGun::OnSetUp() {
    OnEachBullet({this, [this] { PlayAnimFire(); }});
    if (m_DirectionLaser) m_DirectionLaser->Self().SetSortingLayer("OverEffect");
    StopLaserLine();
    m_RotationSpeed = 0.8f;
}

void WeaponBoss1BigCenterGun::OnRunning() {
    BarrelGun::OnRunning();
    if (!m_DirectionLaser || !m_DirectionLaser->IsEnabled()) return;
    // The width is also the timer. PlayLaserLine sets it to 1 and it shrinks by 1 a second, so the
    // line lasts one second.
    m_CurrentLaserWidth -= Time::Delta();
    m_DirectionLaser->SetWidth(m_CurrentLaserWidth);
    if (m_CurrentLaserWidth <= 0) StopLaserLine();
}

void WeaponBoss1BigCenterGun::Destroy() {
    // The line goes out before the gun does, so a gun destroyed while aiming leaves none behind.
    StopLaserLine();
    BarrelGun::Destroy();
}

void WeaponBoss1BigCenterGun::PlayLaserLine() {
    if (!m_DirectionLaser) return;
    m_CurrentLaserWidth = 1;
    m_DirectionLaser->SetWidth(m_CurrentLaserWidth);
    m_DirectionLaser->SetEnabled(true);
}

void WeaponBoss1BigCenterGun::StopLaserLine() {
    if (m_DirectionLaser) m_DirectionLaser->SetEnabled(false);
}

}  // namespace q7
