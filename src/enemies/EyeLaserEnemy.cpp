/*
 * Runs a laser attack as a chain of callbacks: Fire turns the eye, hands Charge to that turn, and
 * the weapons' start and done events lead on to StartSweep and EndShot. m_TotalFiringGun counts
 * the lasers under way and keeps Fire from beginning again while it is above zero. m_RotateSpeed
 * is shared by aiming and sweeping, so each stage sets it for the next turn.
 */
#include "enemies/EyeLaserEnemy.h"

#include "combat/beams/SPLightningLine.h"
#include "core/entities/AIController.h"
#include "core/entities/CharacterStates.h"
#include "core/framework/Utilss.h"
#include "enemies/weapons/WeaponEyeLaser.h"

namespace q7 {
namespace {

constexpr float kAimSeconds = 2;
/// Degrees a second.
constexpr float kFirstTurnSpeed = 360;
constexpr float kLaterTurnSpeed = 240;

}  // namespace

void EyeLaserEnemy::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    RosterEnemy::InitWeaponPart(parts, level);
    for (const Ref<MainPart>& part : m_MainParts) {
        // Listeners last for one life, so every set-up adds them again.
        part->onShootDoneEvent.Add({this, &EyeLaserEnemy::EndShot});
        part->onStartShootEvent.Add({this, &EyeLaserEnemy::StartSweep});
    }
}

void EyeLaserEnemy::InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration,
                                      int level) {
    RosterEnemy::InitSpecification(maxHp, damage, speed, maxSpeed, acceleration, level);
    // The last life may have ended in the middle of a sweep.
    m_TotalFiringGun = 0;
    IsRotating = false;
    m_RotateSpeed = kFirstTurnSpeed;
}

void EyeLaserEnemy::Fire() {
    if (!IsAI || m_TotalFiringGun > 0) return;
    ReloadAll();
    // The direction runs from the ship to the eye, so the top turns away from the ship and the
    // underside faces it.
    RotateTo(Normalized(Position() - AIController::GetPlayerPosition()), kAimSeconds, {this, &EyeLaserEnemy::Charge});
}

void EyeLaserEnemy::Charge() {
    for (const Ref<MainPart>& part : m_MainParts) {
        const Ref<WeaponEyeLaser> laser = part.As<WeaponEyeLaser>();
        if (!Require(static_cast<bool>(laser), "a WeaponEyeLaser")) continue;
        ++m_TotalFiringGun;
        laser->PlayGunAnim("fly2", false);
        laser->Fire();
        laser->PlayStartEffect();
    }
    // Aiming turned at 360 or 240 degrees a second; the sweep takes the kind's own pace, 30 for
    // the larger eye.
    m_RotateSpeed = m_Sweep.degreesPerSecond;
    ChangeState(CharacterWaitState::Instance());
}

void EyeLaserEnemy::StartSweep() {
    const bool isShipLeft = Utilss::isLeft(Position(), Position() + Self().Up(), AIController::GetPlayerPosition());
    // Headings run opposite to the local rotation. At a rotation of 10 with a sweep of 30, a ship
    // on the left gives 20; otherwise the result is -40, which becomes 320.
    const float heading = -Self().LocalRotation() + (isShipLeft ? m_Sweep.degrees : -m_Sweep.degrees);
    RotateSameTime(heading < 0 ? heading + 360 : heading);
}

void EyeLaserEnemy::EndShot() {
    m_RotateSpeed = kLaterTurnSpeed;
    IsRotating = false;
    --m_TotalFiringGun;
}

void EyeLaserEnemy::Hover() {
    ChangeState(CharacterHoverState::Instance());
}

void EyeLaserEnemy::Leave() {
    ChangeState(CharacterMoveOutState::Instance());
}

void Enemy123::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    EyeLaserEnemy::InitWeaponPart(parts, level);
    for (const Ref<MainPart>& part : m_MainParts) {
        if (const Ref<SPLightningLine> line = part->m_ShootPattern.As<SPLightningLine>()) line->SetHoldDirection(true);
        // Charge left the eye in the wait state, and this sends it back to hovering.
        part->onShootDoneEvent.Add({this, &Enemy123::Hover});
    }
}

void Enemy123::Battlecry() {
    IsAI = IsFollowCamera = true;
    IsUsingFacingMoveInHover = false;
    Hover();
}

void Enemy123::MoveOut() {
    if (IsBossPart) return;
    if (m_TotalFiringGun == 0) {
        Leave();
        return;
    }
    for (const Ref<MainPart>& part : m_MainParts) part->onShootDoneEvent.Add({this, &Enemy123::Leave});
}

}  // namespace q7
