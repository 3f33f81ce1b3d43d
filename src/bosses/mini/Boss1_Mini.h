/*
 * Sets the styles of three kinds of gun and declares the boss that carries two of each. The guns
 * differ only in the options they pass to StagedPart; the boss decides when they open.
 */
#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

class BossMini1Weapon1 : public StagedPart {
public:
    BossMini1Weapon1()
        : StagedPart({.opening = Opening::Instant,
                      .wait = 0.2f,
                      .prefire = Prefire::AtShotDone,
                      .clips = PartStyle::kNoClips}) {}
};

class BossMini1Weapon2 : public StagedPart {
public:
    // An empty list keeps every default of the style, unlike the first weapon, which opens
    // instantly and has no clips.
    BossMini1Weapon2() : StagedPart({}) {}
};

class BossMini1Weapon3 : public BossMini1Weapon2 {};

/// Beaten through three pairs of guns. Each gun of the second pair guards one of the third.
class Boss1_Mini : public StagedBoss<MiniBoss> {
public:
    Boss1_Mini() : StagedBoss({.height = 6.5f, .fireLine = 8.5f}) {}
    void Describe(Fields& fields) override;

private:
    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;
    void Weapon2Destroyed();
    void WeaponDestroyed();

    Ref<StagedPart> _BossMini1Weapon1_1, _BossMini1Weapon1_2;
    Ref<StagedPart> _BossMini1Weapon2_1, _BossMini1Weapon2_2;
    Ref<StagedPart> _BossMini1Weapon3_1, _BossMini1Weapon3_2;
    // The third pair has a group for each gun, because each waits for a different guard to fall.
    GunGroup m_Group1, m_Group2, m_Group3_1, m_Group3_2;
};

}  // namespace q7
