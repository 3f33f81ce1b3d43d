#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

/// Starts to aim once it has fired.
class Boss4_Weapon1 : public StagedPart {
public:
    Boss4_Weapon1()
        : StagedPart({.opening = Opening::Unveiling,
                      .clearsTracks = true,
                      .firing = Firing::Reloading,
                      .aiming = Aiming::Smooth,
                      .shakesCamera = false}) {}
};

class Boss4_Weapon2 : public StagedPart {
public:
    Boss4_Weapon2() : StagedPart({.opening = Opening::Unveiling, .firing = Firing::Reloading, .shakesCamera = false}) {}
};

/// Sweeps a stream of fire from side to side.
class Boss4_Weapon3 : public StagedPart {
public:
    Boss4_Weapon3()
        : StagedPart({.opening = Opening::Unveiling,
                      .clearsTracks = true,
                      .firing = Firing::Reloading,
                      .shakesCamera = false}) {}
    void Describe(Fields& fields) override;
    void Fire() override;
    void StopFire() override;
    void Destroy() override;

private:
    void StopStream();

    bool _IsGunLeft = false;
};

class Boss4_Weapon4 : public Boss4_Weapon2 {};

class Boss4_Weapon5 : public StagedPart {
public:
    Boss4_Weapon5()
        : StagedPart({.opening = Opening::Instant,
                      .firing = Firing::Reloading,
                      .shakesCamera = false,
                      .clips = PartStyle::kNoClips}) {}
};

/// Holds its place through two phases. In both, a pair of salvo guns fires while all the others wait.
class Boss4 : public StagedBoss<MiniBoss> {
public:
    Boss4() : StagedBoss({.height = 5.2f, .scale = 0.85f, .patrols = false, .hiddenOnRadar = true}) {}
    void Describe(Fields& fields) override;

private:
    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;
    void OnChangePhaseAttack();
    void StartSecondPhase();

    void Weapon5Attack();
    Routine OnWeapon5Shooting();
    void OnWeapon5ShootDone();

    Ref<StagedPart> _Gun1Left, _Gun1Right, _Gun2, _Gun3Left, _Gun3Right, _Gun4, _Gun5Left, _Gun5Right;
    GunGroup m_Group1, m_Group2, m_Group3, m_Group4, m_Salvo;
    /// No timer runs until this has run out.
    float _HoldingFireTime = 0;
    int _PhaseAttack = 1;
};

}  // namespace q7
