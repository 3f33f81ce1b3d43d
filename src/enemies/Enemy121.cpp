/*
 * Drives an enemy with an eye laser that fights alone or as part of a boss. Alone, it hovers anew
 * after each finished shot and can leave; as a boss part it ignores the enrage points and the
 * order to go. Sleep and WakeUp switch it off and on, with IsPauseGun and IsSleeping as the shared
 * state.
 */
#include "enemies/Enemy121.h"

#include "combat/weapons/MainPart.h"
#include "core/entities/CharacterStates.h"
#include "engine/physics/Collider.h"

namespace q7 {

void Enemy121::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    EyeLaserEnemy::InitWeaponPart(parts, level);
    IsPauseGun = false;
    m_WeaponEyeLaser = Weapon(0);
    // IsBossPart is read when the shot ends, not now, so it may still be set after this call.
    WhenShotDone({0}, {this, [this] {
                           if (!IsBossPart) Hover();
                       }});
}

void Enemy121::Battlecry() {
    Arm();
    IsFollowCamera = true;
    Hover();
}

void Enemy121::WakeUp() {
    Arm();
    IsInSideCamera = true;
    ChangeState(CharacterWaitState::Instance());
}

void Enemy121::Arm() {
    IsAI = IsUsingFacingMoveInHover = true;
    IsSleeping = false;
    if (m_Collider) m_Collider->SetEnabled(true);
    ResumeFire();
}

// Undone by Arm, which restores fire, collider and the sleeping flag together; a new effect added
// here needs its counterpart there.
void Enemy121::Sleep() {
    StopFire();
    IsSleeping = true;
    if (m_Collider) m_Collider->SetEnabled(false);
    ChangeState(CharacterWaitState::Instance());
}

void Enemy121::SpeedUp() {
    for (const Ref<MainPart>& part : m_MainParts) part->ChangeReloadTime(part->GetReloadTime() * 0.5f);
}

// Without a laser the answer is yes, so that a caller waiting for the shot is not held up.
bool Enemy121::IsFinishedShoot() const {
    return !m_WeaponEyeLaser || m_WeaponEyeLaser->IsFinishedShoot;
}

void Enemy121::StopFire() {
    EyeLaserEnemy::StopFire();
    IsPauseGun = true;
}

void Enemy121::ResumeFire() {
    EyeLaserEnemy::ResumeFire();
    IsPauseGun = false;
}

void Enemy121::OnWeaponRunning() {
    if (!IsSleeping) EyeLaserEnemy::OnWeaponRunning();
}

void Enemy121::OnStartRotate() {
    for (const Ref<MainPart>& part : m_MainParts) part->IsFinishedShoot = true;
}

void Enemy121::OnRotating() {
    if (!IsPauseGun) EyeLaserEnemy::OnRotating();
}

void Enemy121::OnStartHover() {
    m_HoverMinOffsetCameraY = 3;
    m_HoverMaxOffsetCameraY = 5;
    EyeLaserEnemy::OnStartHover();
}

void Enemy121::OnChangeEnragePoint(int point) {
    if (IsBossPart) return;
    m_EnragePoint = point;
    if (point == 1) HalveReloadTimes();
    if (point == 2) LeaveAfterShot();
}

void Enemy121::MoveOut() {
    if (IsBossPart) return;
    // With no gun firing there is no running shot to wait for, so it leaves at once.
    if (m_TotalFiringGun == 0) {
        Leave();
    } else {
        LeaveAfterShot();
    }
}

// Only hooks the event; the enemy stays until the laser reports its shot done.
void Enemy121::LeaveAfterShot() {
    if (m_WeaponEyeLaser) m_WeaponEyeLaser->onShootDoneEvent.Set({this, &Enemy121::Leave});
}

}  // namespace q7
