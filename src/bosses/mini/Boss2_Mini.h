/*
 * Sets the styles of three kinds of gun and declares the boss that links them through callbacks.
 * Each callback opens the next group or stops a finished one, then a shared check looks for the
 * end of the fight.
 */
#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

class BossMini2Weapon1 : public StagedPart {
public:
    BossMini2Weapon1()
        : StagedPart({.shutWhileOpening = true, .firing = Firing::Direct, .clips = {"idle2", "idle2", "", ""}}) {}
};

class BossMini2Weapon2 : public StagedPart {
public:
    BossMini2Weapon2() : StagedPart({.opening = Opening::Instant, .clips = PartStyle::kNoClips}) {}
};

class BossMini2Weapon3 : public StagedPart {
public:
    // Shuts while opening as weapon 1 does, but keeps the default way of firing.
    BossMini2Weapon3() : StagedPart({.shutWhileOpening = true, .clips = {"idle3", "idle3", "", ""}}) {}
};

/// Beaten through two chains of guns: weapon 1 guards weapon 3, and the first pair guards the second.
class Boss2_Mini : public StagedBoss<MiniBoss> {
public:
    Boss2_Mini() : StagedBoss({.height = 6, .fireLine = 8.5f}) {}
    void Describe(Fields& fields) override;

private:
    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;
    // Called when weapon 1 has finished opening, not when it is destroyed.
    void Weapon2Open();
    void Weapon1Destroyed();
    void Weapon2Destroyed();
    void Weapon2_2Destroyed();
    void Weapon3Destroyed();
    void WeaponDestroyed();

    Ref<StagedPart> _Weapon1, _Weapon2_1, _Weapon2_2, _Weapon2_3, _Weapon2_4, _Weapon3;
    // The four weapon 2 guns form two groups, so that the second pair can stay closed while the
    // first one fights.
    GunGroup m_Group1, m_FirstPair, m_SecondPair, m_Group3;
};

}  // namespace q7
