/*
 * Declares the gun types of one boss and the boss that groups them. The guns differ mainly in the
 * style handed to StagedPart, which decides when they aim, glow and shoot; two of them also
 * override hooks to stop effects of their shot patterns. The boss sorts its guns into groups, and
 * its handlers work on those.
 */
#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

/// The sting, with one beam.
class Boss9Weapon1 : public StagedPart {
public:
    Boss9Weapon1() : StagedPart({.firing = Firing::Reloading}) {}
    void Destroy() override;
};

class Boss9Weapon2 : public StagedPart {
public:
    Boss9Weapon2() : StagedPart({.wait = 1, .prefire = Prefire::AtShot}) {}
};

class Boss9Weapon3 : public StagedPart {
public:
    Boss9Weapon3() : StagedPart({.firing = Firing::Reloading, .aiming = Aiming::Instant, .aimsWhileClosed = true}) {}
    void Destroy() override;

private:
    // Private, yet reached when the pattern finishes: StagedPart binds its own OnShotDone, and the
    // virtual call lands here.
    void OnShotDone() override;
    void StopMuzzleGlow();
};

class Boss9Weapon3_2 : public StagedPart {
public:
    Boss9Weapon3_2()
        : StagedPart({.wait = 0.5f,
                      .prefire = Prefire::AtShotDone,
                      .lateShootClip = true,
                      .aiming = Aiming::Instant,
                      .aimsWhileClosed = true}) {}
};

class Boss9Weapon4 : public StagedPart {
public:
    Boss9Weapon4() : StagedPart({.firing = Firing::Reloading, .prefire = Prefire::AtShotDone}) {}
};

/// Patrols with eleven guns. The loss of the laser, or of both aiming guns, opens two covers, and the weapons 4 under
/// them come into play one after another.
class Boss9 : public StagedBoss<Boss> {
public:
    // The entrance ends at 5, already under the fire line at 6, so the boss may shoot as soon as
    // it arrives.
    Boss9() : StagedBoss({.height = 5, .fireLine = 6}) {}
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;

    void Weapon1Destroyed();
    void Weapon2Destroyed();
    void Weapon3Destroyed();
    void Weapon4Destroyed();
    void OpenCover();
    void OpenCoverDone(TrackEntry entry);
    void PlayCovers(std::string_view clip, bool loop);
    void Weapon4Open();

    Ref<StagedPart> _Boss9Weapon1, _Boss9Weapon3_1, _Boss9Weapon3_2;
    std::vector<Ref<StagedPart>> _Boss9Weapons2, _Boss9Weapons4;
    Ref<Skeleton> _Cover1, _Cover2;
    GunGroup m_Laser, m_Group2, m_Group3_1, m_Group3_2, m_Group4;
    bool m_AreCoversOpen = false;
    // Counts the weapons 4 lost so far, and so is also the index of the one in play.
    size_t _IndexWeapon4 = 0;
};

}  // namespace q7
