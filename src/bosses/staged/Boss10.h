#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

class Boss10Weapon1 : public StagedPart {
public:
    Boss10Weapon1() : StagedPart({}) {}
};

class Boss10Weapon2 : public Boss10Weapon1 {};

class Boss10Weapon3 : public StagedPart {
public:
    Boss10Weapon3() : StagedPart({.wait = 0.3f, .prefire = Prefire::AtShotDone}) {}
};

/// It may be set to aim; a left gun then points its left side at the ship, a right gun its right side.
class Boss10Weapon4 : public StagedPart {
public:
    Boss10Weapon4() : StagedPart({.firing = Firing::Direct, .aiming = Aiming::Instant}) {}
    void Describe(Fields& fields) override;

private:
    void Aim() override;

    bool _IsRotateGun = false;
    bool _IsGunLeft = false;
};

/// Patrols with eight targets, four of which rotate through further guns that cannot be hit. Weapon 2 guards weapon 1,
/// and each weapon 3 guards a pair of weapons 4.
class Boss10 : public StagedBoss<Boss> {
public:
    Boss10() : StagedBoss({.height = 6.5f, .fireLine = 8.5f, .scale = 1.3f}) {}
    void Describe(Fields& fields) override;

private:
    /// A group whose targets each fire a set of guns in turn. A set starts with its target.
    struct RotatingGroup : GunGroup {
        void AssignSets(std::vector<PartList> members);
        /// The wait after a shot is the attack interval of the gun that fired it.
        void RunInTurn();

        std::vector<PartList> sets;
        size_t turn = 0;
    };

    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;
    void Weapon2Destroyed();
    void Weapon3Destroyed();
    void TargetDestroyed();

    PartList m_Weapon1Set, m_Weapon2Set, m_FirstWeapon3Set, m_SecondWeapon3Set;
    Ref<StagedPart> _Boss10Weapon4_1, _Boss10Weapon4_2, _Boss10Weapon4_3, _Boss10Weapon4_4;
    RotatingGroup m_Group1, m_Group2, m_Group3;
    GunGroup m_Group4_1, m_Group4_2;
};

}  // namespace q7
