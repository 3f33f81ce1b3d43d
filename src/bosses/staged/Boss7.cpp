/*
 * Runs a boss fight in two stages. The citadel opens its first guns and the spinners on arrival,
 * and the first loss in group 1 brings in groups 2 and 4. CheckBeaten follows each loss in these
 * groups and raises _IsMoveOut when all three are gone; from then on OnRunning sinks the boss,
 * releases the core and flies off, and the guns stay silent. Boss7_Weapon5 is a boss of its own,
 * with two fire timers.
 */
#include "bosses/staged/Boss7.h"

#include "battle/spawners/EnemyOrder.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Path.h"

namespace q7 {

namespace {

constexpr int kCoreRecord = 154;
/// Whatever the level of the first stage.
constexpr int kCoreLevel = 1;
constexpr float kReleaseHeight = 1;
constexpr float kExitHeight = -20;

}  // namespace

void Boss7_Weapon3::Describe(Fields& fields) {
    Boss7_Weapon1::Describe(fields);
    fields("_IsGunLeft", _IsGunLeft);
}

void Boss7_Weapon3::Open() {
    // The turn is 360 degrees in 5 seconds, or 72 a second, and repeats without end; _IsGunLeft
    // only picks the direction.
    Tween::LocalRotate(this, _IsGunLeft ? 360 : -360, 5).Relative().WithEase(Ease::Linear).WithLoops(-1);
    Boss7_Weapon1::Open();
}

void Boss7_Weapon3::Destroy() {
    Tween::PauseAll(this);
    Boss7_Weapon1::Destroy();
}

void Boss7::Describe(Fields& fields) {
    StagedBoss::Describe(fields);
    fields("m_SecondStage", m_SecondStage);
    fields("_Weapon1", _Weapon1);
    fields("_Weapon2", _Weapon2);
    fields("_Weapon3", _Weapon3);
    fields("_Weapon4", _Weapon4);
    fields("_Weapon5SkeletonAnimation", _Weapon5SkeletonAnimation);
}

void Boss7::AssignGuns() {
    m_Group1.Assign(_Weapon1);
    m_Group2.Assign(_Weapon2);
    m_Spinners.Assign(_Weapon3);
    m_Group4.Assign(_Weapon4);
}

void Boss7::OnArrived() {
    Open(m_Group1, {.share = 15, .headStart = 0.8f}, {this, &Boss7::OnWeapon1Destroyed});
    Open(m_Spinners, {.share = 5}, nullptr);
}

void Boss7::OnWeapon1Destroyed() {
    CheckBeaten();
    if (m_Group2.opened) return;
    Open(m_Group2, {.share = 10, .headStart = 0.5f}, HastenAndCheck(m_Group2, 0.9f));
    // The loop below passes running and not simply false, because a gun that opens within Open has
    // already reported and must stay hittable.
    Open(m_Group4, {.share = 10, .headStart = 0.5f}, HastenAndCheck(m_Group4, 0.6f));
    // These cannot be hit until they are open.
    for (const Ref<StagedPart>& gun : m_Group4.guns) gun->SetHittable(m_Group4.running);
}

// The factor applies again with each loss: with 0.6, a period of 2 seconds becomes 1.2, then 0.72.
// The group is captured by reference, so it must live as long as the callback.
Callback Boss7::HastenAndCheck(GunGroup& pair, float factor) {
    return Callback(this, [this, &pair, factor] {
        pair.period *= factor;
        CheckBeaten();
    });
}

void Boss7::CheckBeaten() {
    // The spinners are left out, so the boss moves on even while they still turn.
    if (m_Group1.AllDestroyed() && m_Group2.AllDestroyed() && m_Group4.AllDestroyed()) _IsMoveOut = true;
}

void Boss7::AttackBehavior() {
    if (_IsMoveOut) return;
    for (GunGroup* group : {&m_Group1, &m_Group2, &m_Spinners, &m_Group4}) group->Run();
}

void Boss7::OnRunning() {
    StagedBoss::OnRunning();
    if (!_IsMoveOut) return;
    if (!_IsOpenWeapon5) {
        // The exit starts on the frame after the release and does not wait for the clip.
        if (FlyTo(kReleaseHeight)) OpenWeapon5();
        return;
    }
    m_MovingTargetPos = GameManager::CameraPosition() + kUp * kExitHeight;
    m_Speed = m_MaxSpeed + 1;
    SetPosition(MoveTowards(Position(), m_MovingTargetPos, m_Speed * Time::Delta()));
    if (!Near(Position(), m_MovingTargetPos)) return;
    // The boss may be off the screen before the clip ends, so the core is released here at the
    // latest; after an earlier release this call does nothing.
    InstanceChil();
    Leave();
}

void Boss7::OpenWeapon5() {
    _IsOpenWeapon5 = true;
    if (!_Weapon5SkeletonAnimation) {
        InstanceChil();
        return;
    }
    _Weapon5SkeletonAnimation->Play("1 to 2");
    // Whichever event comes first spawns the core, and InstanceChil ignores the other.
    const Delegate<TrackEntry> release(this, [this](TrackEntry) { InstanceChil(); });
    _Weapon5SkeletonAnimation->ended.Add(release);
    _Weapon5SkeletonAnimation->completed.Add(release);
}

void Boss7::InstanceChil() {
    if (std::exchange(m_HasSpawnedCore, true)) return;
    const Vec3 position = _Weapon5SkeletonAnimation ? _Weapon5SkeletonAnimation->Position() : Position();
    if (_Weapon5SkeletonAnimation) _Weapon5SkeletonAnimation->SetActive(false);

    const Ref<Character> core = SpawnEnemy({.pool = m_SecondStage.Name(),
                                            .id = kCoreRecord,
                                            .level = kCoreLevel,
                                            .position = position,
                                            .dropMatchID = kCoreRecord});
    if (!core) {
        // The level must still be able to end.
        GameManager::Instance()->ActiveWinDetectingCollider(GameManager::CameraPosition() + kUp * WinTriggerHeight());
        return;
    }
    core->Battlecry();
    core->IsInSideCamera = true;
}

void Boss7_Weapon5::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("_SkeletonAnimation", _SkeletonAnimation);
    fields("_AnimOpen", _AnimOpen);
    fields("_AnimIdle", _AnimIdle);
    fields("paths", paths);
}

void Boss7_Weapon5::Battlecry() {
    ChoosePath(paths);
    if (IsMovePath) ChangeState(CharacterMovePathState::Instance());
    if (const auto gun = Part<MainPart>(0)) _TimeAttack1 = gun->GetAttackSpeed();
    if (const auto gun = Part<MainPart>(2)) _TimeAttack2 = gun->GetAttackSpeed();
    // Half an interval in advance sets the second timer off from the first: with the default of 3
    // it starts at 1.5 and fires after 1.5 seconds.
    _CountDownTime2 = 0.5f * _TimeAttack2;
}

void Boss7_Weapon5::OnWeaponRunning() {
    if (IsHoldingFire || _IsDie || !IsReadyToShoot()) return;
    _CountDownTime1 += Time::Delta();
    _CountDownTime2 += Time::Delta();
    if (_CountDownTime1 >= _TimeAttack1) {
        _CountDownTime1 = 0;
        FirePart(0);
        FirePart(1);
    }
    if (_CountDownTime2 >= _TimeAttack2) {
        _CountDownTime2 = 0;
        // The index runs 2, 3, 2, 3, so these two parts take turns, while 0 and 1 fire together.
        FirePart(2 + _indexShoot2++ % 2);
    }
}

void Boss7_Weapon5::FirePart(size_t index) {
    if (const auto gun = Part<MainPart>(index)) gun->Fire();
}

void Boss7_Weapon5::Open() {
    _SkeletonAnimation->Play(_AnimOpen);
    _SkeletonAnimation->ended.Add({this, &Boss7_Weapon5::OpenDone});
}

void Boss7_Weapon5::OpenDone(TrackEntry /*entry*/) {
    // Must come before the next Play, which replaces the opening clip and could raise ended again,
    // reporting open twice.
    _SkeletonAnimation->ended.Remove({this, &Boss7_Weapon5::OpenDone});
    _SkeletonAnimation->Play(_AnimIdle, true);
    SetHullHittable(true);
    _OpenWeaponDone();
}

}  // namespace q7
