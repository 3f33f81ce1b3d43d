/*
 * Turns a PartStyle into the behaviour of one gun. Open starts a clip, a tween or neither, and all
 * ways meet in OpenDone, which makes the gun hittable, lets it aim and, unless it is unveiled,
 * reports to the boss. Fire then splits by firing mode, and the pattern's callback ends the shot
 * in OnShotDone. Destroy also completes an animated opening that is still under way.
 */
#include "bosses/staged/StagedPart.h"

#include "combat/patterns/ShootPattern.h"
#include "core/entities/AIController.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kDeathShake = 0.075f;

}  // namespace

StagedPart::StagedPart(const PartStyle& style)
    : m_Style(style),
      _AnimOpen(style.clips.open),
      _AnimIdle(style.clips.idle),
      _AnimShoot(style.clips.shoot),
      _AnimDie(style.clips.die),
      _EnableRotateGun(style.aimsWhileClosed) {}

void StagedPart::Describe(Fields& fields) {
    BossPart::Describe(fields);
    fields("_AnimOpen", _AnimOpen);
    fields("_AnimIdle", _AnimIdle);
    fields("_AnimShoot", _AnimShoot);
    fields("_AnimDie", _AnimDie);
    fields("_OpenTween", _OpenTween);
    // Open only starts the tween of a sliding gun, so OpenDone has to be called from the tween's
    // side, through this name.
    fields.Method("OpenDone", this, &StagedPart::OpenDone);
}

void StagedPart::OnSetUp() {
    if (m_PartSprite) _SkeletonAnimation = m_PartSprite->m_SkeletonAnim;
    if (m_ShootPattern) m_ShootPattern->onShotDoneCallback.Add({this, &StagedPart::OnShotDone});
}

void StagedPart::Play(const std::string& clip, bool loop) {
    if (_SkeletonAnimation && !clip.empty()) _SkeletonAnimation->Play(clip, loop);
}

void StagedPart::SetHittable(bool hittable) {
    if (m_Collider) m_Collider->SetEnabled(hittable);
}

void StagedPart::Open() {
    // Set first, because OpenDone can run within this call and returns at once when the flag is
    // down.
    m_IsOpening = true;
    if (m_Style.shutWhileOpening) SetHittable(false);
    const bool hasOpeningClip = m_Style.opening == Opening::Animated || m_Style.opening == Opening::Unveiling;
    // A gun without a skeleton opens at once instead of waiting for a clip that cannot end.
    if (hasOpeningClip && _SkeletonAnimation) {
        if (m_Style.clearsTracks) _SkeletonAnimation->ClearTracks();
        Play(_AnimOpen, false);
        _SkeletonAnimation->ended.Add({this, &StagedPart::State_End});
    } else if (m_Style.opening == Opening::Sliding && _OpenTween) {
        _OpenTween->Play();
    } else {
        OpenDone();
    }
}

void StagedPart::State_End(TrackEntry entry) {
    // Other clips end on the same skeleton too: an unveiled gun waits for its own, while an
    // animated one takes the first end that comes.
    if (m_Style.opening == Opening::Unveiling && entry.name != _AnimOpen) return;
    _SkeletonAnimation->ended.Remove({this, &StagedPart::State_End});
    OpenDone();
}

void StagedPart::OpenDone() {
    if (!std::exchange(m_IsOpening, false)) return;
    // A gun lost while opening must not become hittable or start to aim, but the line below still
    // runs for it.
    if (!IsDestroyed()) OnOpened();
    if (m_Style.opening != Opening::Unveiling) _OpenWeaponDone();
}

void StagedPart::OnOpened() {
    if (m_Style.opening == Opening::Animated) Play(_AnimIdle);
    SetHittable(true);
    _EnableRotateGun = true;
}

void StagedPart::OnRunning() {
    BossPart::OnRunning();
    if (_EnableRotateGun && m_Style.aiming != Aiming::None) Aim();
}

void StagedPart::RotateGun(SceneObject& gun) const {
    // A player level with the gun or above it is out of reach, and the gun then turns to heading
    // 0.
    const bool outOfReach = m_Style.aimsOnlyBelow && AIController::GetPlayerPosition().y >= gun.Position().y;
    const float heading = outOfReach ? 0 : HeadingToPlayer(gun);
    if (m_Style.aiming == Aiming::Instant) {
        gun.SetLocalRotation(heading);
    } else {
        TurnTowards(gun, heading, m_Style.aimRate);
    }
}

void StagedPart::Fire() {
    // A late clip is left to FireAfterWait, which plays it once the wait is over.
    if (!m_Style.lateShootClip) Play(_AnimShoot);
    if (m_Style.firing == Firing::Reloading) BossPart::Fire();
    if (m_Style.prefire != Prefire::None) PlayPrefireEffect();
    if (m_Style.firing == Firing::Delayed) Start(FireAfterWait());
    if (m_Style.firing == Firing::Direct) StartPattern();
}

Routine StagedPart::FireAfterWait() {
    co_await WaitSeconds(m_Style.wait);
    if (m_Style.prefire == Prefire::AtShot) StopPrefireEffect();
    if (m_Style.lateShootClip) Play(_AnimShoot);
    StartPattern();
}

void StagedPart::StartPattern() {
    if (m_ShootPattern) m_ShootPattern->Shoot();
}

void StagedPart::OnShotDone() {
    if (m_Style.prefire == Prefire::AtShotDone) StopPrefireEffect();
    if (!_AnimShoot.empty()) Play(_AnimIdle);
}

void StagedPart::Destroy() {
    Play(_AnimDie);
    if (m_Style.shakesCamera) GameManager::Instance()->ShakeCamera(kDeathShake);
    BossPart::Destroy();
    // The wreck hides the rig, so the end of a clip that the boss still waits for would never come.
    if (m_Style.opening == Opening::Animated) OpenDone();
}

}  // namespace q7
