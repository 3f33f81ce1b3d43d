/*
 * Implements the twin laser gun and the core. The laser shot is a timed routine that charges while
 * aiming, locks the aim, fires and shuts down, with IsFinishedShoot telling others when it is
 * over. ShutDownLasers is the common way out, used at the end of a shot and on destruction. The
 * core adds an idle clip on opening and extra effects on death.
 */
#include "bosses/staged/Boss6Guns.h"

#include "bosses/patterns/Boss6Patterns.h"
#include "combat/beams/LaserController.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Boss6_Weapon3::Describe(Fields& fields) {
    StagedPart::Describe(fields);
    fields("_GunLeft", _GunLeft);
    fields("_GunRight", _GunRight);
    fields("m_LaserController1", m_LaserController1);
    fields("m_LaserController2", m_LaserController2);
    fields("_ShotPatern", _ShotPatern);
}

void Boss6_Weapon3::Aim() {
    for (const Ref<SceneObject>& gun : {_GunLeft, _GunRight}) {
        if (gun) RotateGun(*gun);
    }
}

Routine Boss6_Weapon3::OnFire() {
    IsFinishedShoot = false;
    EachLaser(&LaserController::PlayPreCharge);
    co_await WaitSeconds(0.7f);
    // The aim locks 0.7 seconds into the charge, and the beam comes 0.8 seconds later, which
    // leaves the player time to move out of its line.
    _EnableRotateGun = false;
    co_await WaitSeconds(0.8f);
    EachLaser(&LaserController::PlayLaser);
    if (_ShotPatern) _ShotPatern->Shoot();
    co_await WaitSeconds(2);
    ShutDownLasers();
    _EnableRotateGun = true;
    // Set 3.5 seconds after the start: 0.7 + 0.8 of charge and 2 of beam. Boss6 checks this state
    // before it lets group 4 fire.
    IsFinishedShoot = true;
}

void Boss6_Weapon3::EachLaser(void (LaserController::*action)()) {
    for (const Ref<LaserController>& laser : {m_LaserController1, m_LaserController2}) {
        if (laser) (*laser.*action)();
    }
}

void Boss6_Weapon3::ShutDownLasers() {
    // Stops the pattern, beam and charge without asking which is active, so it can be called at
    // any stage of a shot.
    if (_ShotPatern) _ShotPatern->StopShoot();
    EachLaser(&LaserController::StopLaser);
    EachLaser(&LaserController::StopPreCharge);
}

void Boss6_Weapon3::Destroy() {
    // The lasers go out before the base class handles the destruction, so no beam is left on a
    // wreck.
    ShutDownLasers();
    StagedPart::Destroy();
}

void Boss6_Weapon6::Describe(Fields& fields) {
    StagedPart::Describe(fields);
    fields("_DeadEffect2", _DeadEffect2);
    fields("_DeadEffect3", _DeadEffect3);
}

void Boss6_Weapon6::OnOpened() {
    StagedPart::OnOpened();
    Play(_AnimIdle);
}

void Boss6_Weapon6::Destroy() {
    for (const Ref<SceneObject>& fire : {_DeadEffect2, _DeadEffect3}) {
        // Either effect may be unset. They are switched on before the base class runs its part of
        // the destruction.
        if (fire) fire->SetActive(true);
    }
    StagedPart::Destroy();
}

}  // namespace q7
