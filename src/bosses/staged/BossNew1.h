/*
 * Declares four gun styles and the two-wave boss that uses them. The guns add no behaviour of
 * their own: each only hands StagedPart a style, and the boss drives them through its groups.
 */
#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

class BossNew1Weapon1 : public StagedPart {
public:
    BossNew1Weapon1()
        : StagedPart({.opening = Opening::Instant,
                      .wait = 0.2f,
                      .prefire = Prefire::AtShotDone,
                      .clips = PartStyle::kNoClips}) {}
};

class BossNew1Weapon2 : public StagedPart {
public:
    BossNew1Weapon2() : StagedPart({.opening = Opening::Instant, .clips = PartStyle::kNoClips}) {}
};

class BossNew1Weapon3 : public StagedPart {
public:
    BossNew1Weapon3() : StagedPart({.aiming = Aiming::Instant}) {}
};

class BossNew1Weapon4 : public StagedPart {
public:
    BossNew1Weapon4() : StagedPart({.prefire = Prefire::AtShotDone}) {}
};

/// Patrols with three guns, and opens three more once those are gone.
class BossNew1 : public StagedBoss<Boss> {
public:
    // The boss arrives at 6, below the fire line at 8.5, so the first wave can fire from there.
    BossNew1() : StagedBoss({.height = 6, .fireLine = 8.5f}) {}
    void Describe(Fields& fields) override;

private:
    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;
    void CheckOpenWeapon3();

    Ref<StagedPart> _BossNew1Weapon1, _BossNew1Weapon2_1, _BossNew1Weapon2_2;
    Ref<StagedPart> _BossNew1Weapon3, _BossNew1Weapon4_1, _BossNew1Weapon4_2;
    // The weapons 4 get a group each, since a group has a single period and these two change
    // theirs separately.
    GunGroup m_Group1, m_Group2, m_Group3, m_Group4_1, m_Group4_2;
};

}  // namespace q7
