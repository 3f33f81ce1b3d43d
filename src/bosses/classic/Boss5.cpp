/*
 * Runs a fight in two stages, told apart by m_EnragePoint: 0 for the side guns and the laser, 1
 * for the sweeping guns and the second centre gun. InitWeaponPart sorts the parts and mutes the
 * later ones, and ActiveWeapon opens the guns of the current stage. CountingPoint, called on hits
 * and on each gun's destruction, starts either the transformation or the death. The laser has
 * priority: TryLaser comes before any other fire.
 */
#include "bosses/classic/Boss5.h"

#include "bosses/classic/Boss5Guns.h"
#include "core/entities/CharacterStates.h"
#include "engine/platform/Input.h"

namespace q7 {

namespace {

constexpr float kStationHeight = 5.2f;
/// Seconds between the first shots of neighbouring side guns.
constexpr float kSideGunStagger = 0.3f;

void Release(MainPart& gun) {
    gun.Reload();
    gun.ResumeFire();
}

}  // namespace

void Boss5::OnCreate() {
    Boss::OnCreate();
    IsHideOnRadar = true;
    m_MaxAttackSpeed = 0.2f;
}

void Boss5::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    Boss::InitWeaponPart(parts, level);
    // The slots are fixed by the order of the part list: 0-1 small sweeping guns, 2-3 big ones, 4
    // the laser, 5-7 left, 8-10 right, 11 the second centre gun. Changing that order means
    // changing these indices.
    m_SmallSweepingGuns = Parts(0, 2);
    m_BigSweepingGuns = Parts(2, 2);
    m_WeaponBigCenterGun = Part<WeaponBoss5BigCenterGun>(4);
    m_LeftMiniSideGuns = Parts(5, 3);
    m_RightMiniSideGuns = Parts(8, 3);
    m_WeaponBigCenterGun2 = Part<MainPart>(11);

    for (const Ref<MainPart>& gun : Parts(0, 12)) gun->onDestroyEvent.Add({this, &Boss5::CountingPoint});
    // The second stage's guns stay mute until ActiveWeapon or the delayed release lets them fire.
    for (const Ref<MainPart>& gun : Parts(0, 4)) gun->StopFire();
    if (m_WeaponBigCenterGun2) m_WeaponBigCenterGun2->StopFire();
}

void Boss5::Battlecry() {
    ChangeState(CharacterAppearState::Instance());
}

void Boss5::OnAppearing() {
    SendMoveOutOrder();
    if (!FlyTo(kStationHeight)) return;
    IsHoldingFire = false;
    ActiveWeapon();
    // Both sides keep the time of the first left gun.
    const float reload = m_LeftMiniSideGuns.empty() ? 0 : m_LeftMiniSideGuns.front()->GetReloadTime();
    for (const PartList* side : {&m_LeftMiniSideGuns, &m_RightMiniSideGuns}) {
        float lead = 0;
        for (const Ref<MainPart>& gun : *side) {
            // With a reload of 2 seconds the three guns of a side are set to 2, 1.7 and 1.4, so
            // they fire one after another while left and right stay in step.
            gun->SetCurrentReloadTime(reload - lead);
            lead += kSideGunStagger;
        }
    }
    ChangeState(CharacterWaitState::Instance());
}

void Boss5::ActiveWeapon() {
    if (m_EnragePoint == 0) {
        for (const Ref<MainPart>& gun : m_RightMiniSideGuns) MakeTarget(gun, 15, CharacterSize::SMALL);
        for (const Ref<MainPart>& gun : m_LeftMiniSideGuns) MakeTarget(gun, 15, CharacterSize::SMALL);
        MakeTarget(m_WeaponBigCenterGun, 50, std::nullopt);
        return;
    }
    for (const Ref<MainPart>& gun : m_BigSweepingGuns) {
        MakeTarget(gun, 15);
        Release(*gun);
    }
    for (const Ref<MainPart>& gun : m_SmallSweepingGuns) {
        MakeTarget(gun, 15, CharacterSize::SMALL);
        // The small guns are not released here but half an attack interval later, so they
        // alternate with the big ones: an interval of 3 gives a wait of 1.5 seconds.
        m_DelayedMiniGunTime = gun->GetAttackSpeed() * 0.5f;
    }
    MakeTarget(m_WeaponBigCenterGun2, 50);
    if (m_WeaponBigCenterGun2) m_WeaponBigCenterGun2->ResumeFire();
}

void Boss5::OnRunning() {
    Boss::OnRunning();
    OnWaitingActiveMiniGun();
    // A developer's shortcut to the second stage.
    if (Input::KeyPressed(Key{'m'}) && CanTransform()) ChangeState(CharacterTransformState::Instance());
}

// Zero or less means that nothing is pending, so the guns are released once, in the frame where
// the countdown crosses zero.
void Boss5::OnWaitingActiveMiniGun() {
    if (m_DelayedMiniGunTime <= 0) return;
    m_DelayedMiniGunTime -= Time::Delta();
    if (m_DelayedMiniGunTime > 0) return;
    for (const Ref<MainPart>& gun : m_SmallSweepingGuns) Release(*gun);
}

// Returns true throughout the charge and the beam as well, since the laser stays ready until it
// ends. The repeated start request is ignored by the gun.
bool Boss5::TryLaser() {
    if (!m_WeaponBigCenterGun || !m_WeaponBigCenterGun->IsLaserReady()) return false;
    m_WeaponBigCenterGun->PlayStartLaserEffect();
    return true;
}

void Boss5::OnWeaponRunning() {
    if (!_IsDie && !TryLaser()) Boss::OnWeaponRunning();
}

void Boss5::Fire() {
    if (!TryLaser()) Boss::Fire();
}

bool Boss5::CanTransform() const {
    return m_EnragePoint == 0 && m_StateMachine.isInState(CharacterWaitState::Instance());
}

// During the transformation neither branch applies: the stage is still 0 but the boss has left the
// wait state. So the change cannot be started twice.
void Boss5::CountingPoint() {
    if (CanTransform()) {
        if (AllDestroyed(m_LeftMiniSideGuns) && AllDestroyed(m_RightMiniSideGuns) && !IsAlive(m_WeaponBigCenterGun)) {
            ChangeState(CharacterTransformState::Instance());
        }
    } else if (m_EnragePoint == 1) {
        if (AllDestroyed(m_SmallSweepingGuns) && AllDestroyed(m_BigSweepingGuns) && !IsAlive(m_WeaponBigCenterGun2)) {
            StartDying();
        }
    }
}

void Boss5::OnStartTransform() {
    m_TransformTime = 2;
    if (m_Image) m_Image->TriggerAnim("State_2");
}

void Boss5::OnTransforming() {
    // The boss stays in this state for its second stage.
    if (m_EnragePoint != 0) return;
    m_TransformTime -= Time::Delta();
    if (m_TransformTime > 0) return;
    // Must come before ActiveWeapon, which picks its guns by this value.
    m_EnragePoint = 1;
    ActiveWeapon();
}

}  // namespace q7
