/*
 * Holds the laser cannon and the sweeping gun, both driven by timers and flags that OnRunning
 * advances each frame. The cannon goes from reload to charge to beam and back, firing bullets only
 * outside charge and beam. The sweeping gun swings to a start angle, then turns to the opposite
 * one while its burst runs, and swaps the two angles when the burst is done.
 */
#include "bosses/classic/Boss5Guns.h"

#include "combat/beams/LaserController.h"
#include "combat/beams/SPLightningLine.h"
#include "core/entities/AIController.h"
#include "core/framework/StateMachine.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

/// The ship and its shield.
constexpr int kLaserMask = 1 << 8 | 1 << 13;
constexpr float kChargeSeconds = 2;
constexpr float kBeamSeconds = 2;
/// The beam is harmless until this much of it is left.
constexpr float kHarmfulSeconds = 1.7f;

}  // namespace

void VanishingGun::Destroy() {
    BarrelGun::Destroy();
    HideImage();
}

void WeaponBoss5BigCenterGun::Describe(Fields& fields) {
    VanishingGun::Describe(fields);
    fields("m_LaserController", m_LaserController);
    fields("m_SPLightingLine", m_SPLightingLine);
}

void WeaponBoss5BigCenterGun::OnEnable() {
    if (m_LaserController) m_LaserController->StopPreCharge();
}

void WeaponBoss5BigCenterGun::OnSetUp() {
    OnEachBullet({this, &WeaponBoss5BigCenterGun::PlayHeadGunEffect});
    FaceToTarget(AIController::FindingPlayer());
    if (m_SPLightingLine) {
        ConnectPattern(*m_SPLightingLine);
        m_SPLightingLine->SetLayerMask(kLaserMask);
    }
    if (m_LaserController) {
        m_LaserController->m_MinSize = 2;
        m_LaserController->m_MaxSize = 2.5f;
    }
    EndBeam();
}

void WeaponBoss5BigCenterGun::OnReloading() {
    VanishingGun::OnReloading();
    // The laser's clock moves only when the boss lets its guns reload, so it stands still during
    // the charge and the beam.
    if (m_LaserReloadTime > 0) m_LaserReloadTime -= Time::Delta();
}

void WeaponBoss5BigCenterGun::PlayStartLaserEffect() {
    // The boss asks again in each frame while the laser is ready; without this check the charge
    // would keep starting over.
    if (IsCharging || IsShooting) return;
    m_ChargeTime = kChargeSeconds;
    IsCharging = true;
    if (m_LaserController) m_LaserController->PlayPreCharge();
}

// A full cycle is 2 seconds of charge and 2 of beam after the 6 seconds of reload. Charge and beam
// exclude each other, so one branch runs per frame.
void WeaponBoss5BigCenterGun::OnRunning() {
    VanishingGun::OnRunning();
    if (IsCharging) {
        m_ChargeTime -= Time::Delta();
        if (m_ChargeTime <= 0) PlayLaser();
    } else if (IsShooting) {
        m_ShootingTime -= Time::Delta();
        if (m_ShootingTime <= 0) {
            // The beam hits while less than 1.7 of its 2 seconds are left, which spares the ship
            // for the first 0.3 seconds.
            StopLaser();
        } else if (m_ShootingTime < kHarmfulSeconds && m_SPLightingLine && !IsGamePaused()) {
            m_SPLightingLine->Shoot();
        }
    }
}

void WeaponBoss5BigCenterGun::PlayLaser() {
    IsCharging = false;
    IsShooting = true;
    m_ShootingTime = kBeamSeconds;
    DoStartShootEvent();
    if (m_LaserController) m_LaserController->PlayLaser();
}

// Starts the 6 seconds until the next beam. EndBeam leaves that clock alone, so Reset and StopFire
// do not restart it.
void WeaponBoss5BigCenterGun::StopLaser() {
    m_LaserReloadTime = m_LaserMaxReloadTime;
    EndBeam();
}

void WeaponBoss5BigCenterGun::EndBeam() {
    IsShooting = false;
    m_ShootingTime = 0;
    if (m_LaserController) {
        m_LaserController->StopLaser();
        m_LaserController->StopPreCharge();
    }
    // Bullets start from a fresh reload after the beam.
    Reload();
}

void WeaponBoss5BigCenterGun::Fire() {
    if (!IsCharging && !IsShooting) VanishingGun::Fire();
}

void WeaponBoss5BigCenterGun::StopFire() {
    VanishingGun::StopFire();
    EndBeam();
    DoShootDoneEvent();
}

void WeaponBoss5BigCenterGun::Destroy() {
    VanishingGun::Destroy();
    StopLaser();
}

void WeaponBoss5MiniGun::Describe(Fields& fields) {
    VanishingGun::Describe(fields);
    fields("m_TargetRotate", m_TargetRotate);
    fields("m_CurrentRotate", m_CurrentRotate);
}

void WeaponBoss5MiniGun::OnSetUp() {
    // The old end becomes the new start: from an end of 240 and a start of 120 to an end of -240
    // and a start of 240. As -240 and 120 are the same heading, the next sweep runs back the other
    // way.
    onShootDoneEvent.Add({this, [this] { m_CurrentRotate = std::exchange(m_TargetRotate, -m_TargetRotate); }});
    // Freezes the rig in its closed pose until ActiveStandalone lets time run again.
    if (const Ref<Skeleton> rig = Rig()) rig->timeScale = 0;
}

void WeaponBoss5MiniGun::ActiveStandalone(int maxHP) {
    VanishingGun::ActiveStandalone(maxHP);
    const Ref<Skeleton> rig = Rig();
    if (!rig) return;
    rig->timeScale = 1;
    const auto onOpened = [this](TrackEntry entry) {
        // The sprite needs no check, since a rig was found through it. Other tracks may end
        // without starting the idle loop.
        if (entry.track == 0) m_PartSprite->PlayAnimation("idle", true, 1);
    };
    PlayGunAnim("1", false, {this, onOpened});
}

// Only asks for a burst: the bullets come from OnRunning, once the gun has swung to its start.
void WeaponBoss5MiniGun::StartShoot() {
    IsFinishedShoot = false;
    m_ShootingState = Phase::Swinging;
}

void WeaponBoss5MiniGun::OnRunning() {
    VanishingGun::OnRunning();
    if (IsFinishedShoot) return;
    if (m_ShootingState == Phase::Sweeping) {
        TurnTowards(Self(), -m_TargetRotate, 1);
        return;
    }
    // Angles are stored clockwise, hence the minus. A start of 120 turns the gun to -120, the same
    // heading as the 240 that the check below compares with.
    TurnTowards(Self(), -m_CurrentRotate, 2);
    // The two angles mirror each other, so this is the start of the sweep.
    if (std::abs(Self().Rotation() - WrapAngle(m_TargetRotate)) < 2) {
        m_ShootingState = Phase::Sweeping;
        // The base version is called because this class's own Fire would only begin the swing
        // again.
        VanishingGun::Fire();
    }
}

}  // namespace q7
