/*
 * Times beams that damage by contact instead of launching bullets. Each pattern arms its beams
 * once, shows a warning effect, ignites the beams, holds them and puts them out again. The growth
 * time given to the beams at arming is also the time the sweep waits before it turns them, so both
 * use one constant.
 */
#include "bosses/patterns/BeamPatterns.h"

#include <utility>

#include "engine/animation/Tween.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

/// A beam is harmless while it grows.
constexpr float kGrowSeconds = 1;

// A missing effect is skipped, so a pattern works without it. The object is activated before it is
// told to play.
void ShowEffect(const Ref<ParticleSystem>& effect, bool show) {
    if (!effect) return;
    effect->SetActive(show);
    show ? effect->Play() : effect->Stop();
}

void Ignite(const Ref<LaserTakeDamage>& beam) {
    if (!beam) return;
    beam->SetActive(true);
    beam->Fire();
}

}  // namespace

void BeamVolley::OnFirstFrame() {
    if (m_WeaponInterface) ArmBeams();
}

void BeamVolley::ArmBeams() {
    // The exchange sets the flag and returns its old value, so whichever of the first frame and
    // the first shot comes second does nothing.
    if (std::exchange(m_IsArmed, true)) return;
    const int damage = GetDamage();
    for (const Ref<LaserTakeDamage>& beam : Beams()) {
        if (beam) beam->Setup(damage, kGrowSeconds);
    }
}

void Boss8LaserTakeDamage::Setup(int damage, float timeAppear) {
    // The base setup runs first, so the layer and order set here are the ones that last.
    LaserTakeDamage::Setup(damage, timeAppear);
    _LineRenderer->Self().SetSortingLayer("Boss");
    _LineRenderer->Self().SetSortingOrder(5);
}

void Boss8ShotPattern1::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_Laser1", _Laser1);
    fields("_Laser2", _Laser2);
    fields("_Laser3", _Laser3);
    fields("_PrefireEffect", _PrefireEffect);
    fields("_FireEffect", _FireEffect);
}

// The whole shot takes 5.5 s: 1.5 s of warning, 1 s of growth and 3 s at full strength. The turn
// fills the first 1.4 s of the last part, and the beams then stand still for 1.6 s.
Routine Boss8ShotPattern1::Sweep() {
    constexpr float kNarrow = 30;
    constexpr float kWide = 60;
    constexpr float kTurnSeconds = 1.4f;

    ArmBeams();
    OnStartShoot();
    ShowEffect(_PrefireEffect, true);
    co_await WaitSeconds(1.5f);

    ShowEffect(_FireEffect, true);
    ShowEffect(_PrefireEffect, false);
    const bool spreads = Random::Range(0, 2) == 0;
    // Spreading turns the outer beams from 30 to 60 degrees, closing in from 60 to 30. The third
    // beam mirrors the second by taking the negative angle.
    const float from = spreads ? kNarrow : kWide;
    const float to = spreads ? kWide : kNarrow;
    if (_Laser2) _Laser2->Self().SetLocalRotation(from);
    if (_Laser3) _Laser3->Self().SetLocalRotation(-from);
    for (const Ref<LaserTakeDamage>& beam : Beams()) Ignite(beam);
    // The beams hold their starting angle until they can hurt, so the turn is never spent on
    // harmless beams.
    co_await WaitSeconds(kGrowSeconds);

    if (_Laser2) Tween::Rotate(_Laser2, to, kTurnSeconds).WithEase(Ease::Linear);
    if (_Laser3) Tween::Rotate(_Laser3, -to, kTurnSeconds).WithEase(Ease::Linear);
    co_await WaitSeconds(3);

    OnShotDone();
    StopAll();
}

void Boss8ShotPattern1::StopAll() {
    ShowEffect(_PrefireEffect, false);
    ShowEffect(_FireEffect, false);
    for (const Ref<LaserTakeDamage>& beam : {_Laser1, _Laser2, _Laser3}) {
        if (beam) beam->StopFire();
    }
}

void Boss9ShotPattern1::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_Laser", _Laser);
    fields("_FireEffect", _FireEffect);
}

Routine Boss9ShotPattern1::Burn() {
    ArmBeams();
    OnStartShoot();
    ShowEffect(_FireEffect, true);
    co_await WaitSeconds(1.2f);
    Ignite(_Laser);
    // The beam grows during the first of these 2 s, which leaves about 1 s in which it hurts.
    co_await WaitSeconds(2);
    OnShotDone();
    StopAll();
}

void Boss9ShotPattern1::StopAll() {
    ShowEffect(_FireEffect, false);
    if (_Laser) _Laser->StopFire();
}

}  // namespace q7
