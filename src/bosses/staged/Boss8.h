#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

class Boss8Weapon2 : public StagedPart {
public:
    Boss8Weapon2() : StagedPart({.firing = Firing::Reloading}) {}
};

class Boss8Weapon3 : public Boss8Weapon2 {};

class Boss8Weapon4 : public Boss8Weapon2 {};

/// The core, with three beams.
class Boss8Weapon1 : public Boss8Weapon2 {
public:
    void Destroy() override;
};

/// A fortress of nineteen guns. The weapons 2 come into play one after another and take turns with the weapons 3. The
/// core opens when any of the three arrays has been wiped out.
class Boss8 : public StagedBoss<Boss> {
public:
    Boss8() : StagedBoss({.height = 2, .fireLine = 4, .hiddenOnRadar = true}) {}
    void Describe(Fields& fields) override;

private:
    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;

    /// Puts the weapon 2 whose turn it is into play. False if none is left.
    bool Weapon2Open();
    void Weapon2Destroyed();
    Callback CountAndExposeCore(const GunGroup& group);
    void Weapon1Open();
    bool IsWeapon2ReadyShoot() const { return m_Group3.IsFinishedShoot(); }
    bool IsWeapon3ReadyShoot() const { return m_Group2.IsFinishedShoot(); }

    Ref<StagedPart> _Boss8Weapon1;
    std::vector<Ref<StagedPart>> _Boss8Weapons2, _Boss8Weapons3, _Boss8Weapons4;
    GunGroup m_Core, m_Group2, m_Group3, m_Group4;
    size_t _IndexStateWeapon2 = 0;
};

}  // namespace q7
