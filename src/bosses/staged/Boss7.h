#pragma once

#include "bosses/staged/StagedBoss.h"
#include "engine/scene/Template.h"

namespace q7 {

class Boss7_Weapon1 : public StagedPart {
public:
    Boss7_Weapon1() : StagedPart({.opening = Opening::Instant, .firing = Firing::Reloading}) {}
};

class Boss7_Weapon2 : public StagedPart {
public:
    Boss7_Weapon2()
        : StagedPart(
              {.opening = Opening::Instant, .firing = Firing::Reloading, .aiming = Aiming::Smooth, .aimRate = 4}) {}
};

/// Spins for as long as it lives.
class Boss7_Weapon3 : public Boss7_Weapon1 {
public:
    void Describe(Fields& fields) override;
    void Open() override;
    void Destroy() override;

private:
    bool _IsGunLeft = false;
};

class Boss7_Weapon4 : public StagedPart {
public:
    Boss7_Weapon4() : StagedPart({.firing = Firing::Reloading}) {}
};

/// A citadel with four pairs of guns. When all but the spinners are gone it sinks, sets its core free as a second boss
/// and leaves. It never dies itself, and pays nothing.
class Boss7 : public StagedBoss<Boss> {
public:
    Boss7() : StagedBoss({.height = 8, .patrols = false, .hiddenOnRadar = true}) {}
    void Describe(Fields& fields) override;
    void OnRunning() override;

private:
    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;

    void OnWeapon1Destroyed();
    Callback HastenAndCheck(GunGroup& pair, float factor);
    void CheckBeaten();
    void OpenWeapon5();
    /// Spawns the second stage. Only the first call counts.
    void InstanceChil();

    std::vector<Ref<StagedPart>> _Weapon1, _Weapon2, _Weapon3, _Weapon4;
    Ref<Skeleton> _Weapon5SkeletonAnimation;
    GunGroup m_Group1, m_Group2, m_Spinners, m_Group4;
    bool _IsMoveOut = false;
    bool _IsOpenWeapon5 = false;
    bool m_HasSpawnedCore = false;
    Template m_SecondStage;
};

/// The second stage of Boss7. It is hit on its hull, and fires its four parts on two timers.
class Boss7_Weapon5 : public Boss {
public:
    void Describe(Fields& fields) override;
    void Battlecry() override;
    void OnWeaponRunning() override;

    /// Plays the opening clip, and reports open when the clip before it has faded out.
    void Open();

    Event<> _OpenWeaponDone;

private:
    void OpenDone(TrackEntry entry);
    void FirePart(size_t index);

    Ref<Skeleton> _SkeletonAnimation;
    std::string _AnimOpen = "open";
    std::string _AnimIdle = "idle";
    std::vector<Ref<Path>> paths;
    float _TimeAttack1 = 3;
    float _TimeAttack2 = 3;
    float _CountDownTime1 = 0;
    float _CountDownTime2 = 0;
    size_t _indexShoot2 = 0;
};

}  // namespace q7
