/*
 * Runs a shot as one timed routine: the charge effect, a wait, the beam, a second wait, then the
 * report that the shot is done and StopAll. The beam receives its damage and widening time on the
 * first frame, not with each shot.
 */
#include "combat/beams/SPLaser.h"

#include "combat/beams/LaserTakeDamage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {

void SPLaser::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_Laser", _Laser);
    fields("_FireEffect", _FireEffect);
    fields("_PrefireTime", _PrefireTime);
    fields("_ShootTime", _ShootTime);
    fields("_TimeAppear", _TimeAppear);
}

void SPLaser::OnFirstFrame() {
    if (!m_WeaponInterface || !_Laser) return;
    _Damage = GetDamage();
    _Laser->Setup(_Damage, _TimeAppear);
}

void SPLaser::Shoot() {
    OnStartShoot();
    Start(Firing());
}

Routine SPLaser::Firing() {
    if (_FireEffect) {
        _FireEffect->SetActive(true);
        _FireEffect->Play();
    }
    co_await WaitSeconds(_PrefireTime);
    // Without its beam the gun only flashes, and the shot ends on time.
    if (_Laser) {
        // StopFire leaves the beam inactive, so it is woken before Fire starts to widen it.
        _Laser->SetActive(true);
        _Laser->Fire();
    }
    // The widening counts towards this time: with _TimeAppear at 1 and _ShootTime at 3, the beam
    // can hurt for about 2 seconds.
    co_await WaitSeconds(_ShootTime);
    OnShotDone();
    StopAll();
}

void SPLaser::StopAll() {
    if (_FireEffect) {
        _FireEffect->Stop();
        _FireEffect->SetActive(false);
    }
    if (_Laser) _Laser->StopFire();
}

}  // namespace q7
