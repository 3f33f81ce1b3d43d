/*
 * Runs a shot as two countdowns in OnRunning: PlayStartEffect begins the charge, its end calls
 * StartBeam, and the beam's end goes back to rest. Fire by itself only stops the tail effect.
 * GoIdle is the reset that init, StopFire and a finished beam share.
 */
#include "enemies/weapons/WeaponEyeLaser.h"

#include "combat/beams/LaserController.h"
#include "combat/beams/SPLightningLine.h"
#include "core/flow/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/weapons/EnemyWeapons.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

constexpr float kChargeSeconds = 1;
constexpr float kBeamSeconds = 2;
/// The last part of the beam's time.
constexpr float kBurnSeconds = 1.7f;

}  // namespace

void WeaponEyeLaser::Describe(Fields& fields) {
    MainPart::Describe(fields);
    fields("m_Tail", m_Tail);
    fields("m_LaserController", m_LaserController);
}

void WeaponEyeLaser::OnEnable() {
    if (m_LaserController) m_LaserController->StopPreCharge();
}

void WeaponEyeLaser::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                          bool isFixedPosition) {
    MainPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    m_SPLightingLine = RequirePattern<SPLightningLine>(*this);
    if (m_SPLightingLine) m_SPLightingLine->SetLayerMask(kEnemyRayMask);
    GoIdle();
}

Vec3 WeaponEyeLaser::GetFireDirection() {
    return Rotated(kDown, m_Owner->Self().LocalRotation());
}

void WeaponEyeLaser::Fire() {
    // Only the first call after GoIdle finds the flag set; further ones do nothing until the
    // weapon is ready again.
    if (std::exchange(IsReadyNextShoot, false) && m_Tail) m_Tail->Stop();
}

void WeaponEyeLaser::PlayStartEffect() {
    m_ChargeTime = kChargeSeconds;
    IsCharging = true;
    if (m_LaserController) m_LaserController->PlayPreCharge();
}

void WeaponEyeLaser::OnRunning() {
    MainPart::OnRunning();
    // Both countdowns stand still here, so a held or paused shot goes on with the time it had
    // left.
    if (IsHoldingFire || GameManager::Instance()->IsPause) return;
    if (IsCharging) {
        m_ChargeTime -= Time::Delta();
        // The beam loses its first slice of time in this same frame, as control falls through to
        // the IsShooting test.
        if (m_ChargeTime <= 0) StartBeam();
    }
    if (!IsShooting) return;
    m_ShootingTime -= Time::Delta();
    if (m_ShootingTime <= 0) {
        // Must come before the done event: a listener that starts the next charge at once would
        // otherwise have it cleared.
        GoIdle();
        PlayGunAnim("fly", false);
        DoShootDoneEvent();
    } else if (m_ShootingTime < kBurnSeconds && m_SPLightingLine) {
        // Reached with less than 1.7 of the 2 seconds left, so the beam's first 0.3 seconds pass
        // without a Shoot.
        m_SPLightingLine->Shoot();
    }
}

void WeaponEyeLaser::StartBeam() {
    IsCharging = false;
    IsShooting = true;
    m_ShootingTime = kBeamSeconds;
    DoStartShootEvent();
    IsFinishedShoot = false;
    if (m_LaserController) m_LaserController->PlayLaser();
}

void WeaponEyeLaser::StopFire() {
    MainPart::StopFire();
    GoIdle();
    const Ref<Enemy> owner = m_Owner.As<Enemy>();
    const bool isOnBoss = owner && owner->IsBossPart;
    PlayGunAnim(isOnBoss ? "idle1" : "fly", isOnBoss);
    DoShootDoneEvent();
}

void WeaponEyeLaser::GoIdle() {
    IsCharging = IsShooting = false;
    IsFinishedShoot = IsReadyNextShoot = true;
    m_ShootingTime = 0;
    if (m_LaserController) {
        m_LaserController->StopLaser();
        m_LaserController->StopPreCharge();
    }
    Reload();
    if (m_Tail) m_Tail->Play();
}

}  // namespace q7
