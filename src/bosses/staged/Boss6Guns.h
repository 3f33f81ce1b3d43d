/// The guns of Boss6. They have no dying clips, and fall back into an idle pose.
#pragma once

#include "bosses/staged/StagedPart.h"

namespace q7 {

// Declarations are enough here, since the types appear only in references and a member pointer;
// the source file includes the full headers.
class Boss6_ShotPaternWeapon3;
class LaserController;

class Boss6_Weapon1 : public StagedPart {
public:
    Boss6_Weapon1()
        : StagedPart({.opening = Opening::Instant, .firing = Firing::Reloading, .clips = {"", "", "", "idle"}}) {}
};

// Shares its opening, firing and clips with Boss6_Weapon5 and differs only in that it aims.
class Boss6_Weapon2 : public StagedPart {
public:
    Boss6_Weapon2()
        : StagedPart({.opening = Opening::Instant,
                      .firing = Firing::Reloading,
                      .aiming = Aiming::Smooth,
                      .aimsOnlyBelow = true,
                      .clips = {"", "idle", "shoot", "idle"}}) {}
};

/// Two lasers that follow the ship, then hold still for the last of their charge and for the beam.
class Boss6_Weapon3 : public StagedPart {
public:
    Boss6_Weapon3()
        : StagedPart({.opening = Opening::Sliding,
                      .aiming = Aiming::Smooth,
                      .aimsOnlyBelow = true,
                      .clips = {"", "", "", "idle2"}}) {}
    void Describe(Fields& fields) override;
    // Clears any beam or charge left from an earlier use whenever the gun is enabled. The base
    // version is not called, and the same holds for Reset.
    void OnEnable() override { ShutDownLasers(); }
    void Reset() override { ShutDownLasers(); }
    // Replaces the base shot altogether and returns while the routine is still running. The end of
    // the shot shows in IsFinishedShoot.
    void Fire() override { Start(OnFire()); }
    void Destroy() override;

private:
    void Aim() override;
    Routine OnFire();
    // Takes a LaserController method without arguments, so starting and stopping share one loop
    // and one null check.
    void EachLaser(void (LaserController::*action)());
    void ShutDownLasers();

    // Either side may be left unset: guns, lasers and the pattern are tested before each use, so a
    // single laser works too.
    Ref<SceneObject> _GunLeft, _GunRight;
    Ref<LaserController> m_LaserController1, m_LaserController2;
    Ref<Boss6_ShotPaternWeapon3> _ShotPatern;
};

class Boss6_Weapon4 : public StagedPart {
public:
    Boss6_Weapon4()
        : StagedPart({.opening = Opening::Sliding, .firing = Firing::Reloading, .clips = {"", "", "", "idle2"}}) {}
    // Fixed to straight down, whatever way the gun itself is turned.
    Vec3 GetFireDirection() override { return kDown; }
};

class Boss6_Weapon5 : public StagedPart {
public:
    Boss6_Weapon5()
        : StagedPart(
              {.opening = Opening::Instant, .firing = Firing::Reloading, .clips = {"", "idle", "shoot", "idle"}}) {}
};

/// The core, which leaves three fires behind.
class Boss6_Weapon6 : public StagedPart {
public:
    // The same clip serves as the idle pose and as the last entry, so the core goes back to it
    // after its end as well.
    Boss6_Weapon6()
        : StagedPart({.opening = Opening::Unveiling,
                      .clearsTracks = true,
                      .firing = Firing::Reloading,
                      .clips = {"open", "idle2", "shoot", "idle2"}}) {}
    void Describe(Fields& fields) override;
    void Destroy() override;

private:
    // Runs the base step first and then starts the idle clip, so the opening clip does not have
    // the last word.
    void OnOpened() override;

    Ref<SceneObject> _DeadEffect2, _DeadEffect3;
};

}  // namespace q7
