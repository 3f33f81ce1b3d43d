/// The weapons of the five sub-ships. Each grows stronger with its own skill, if the profile has it.
#pragma once

#include "combat/weapons/MainPart.h"
#include "engine/scene/Template.h"

namespace q7 {

class ThunderEffect;

/// Looks up the skill `IndexSkill` and tells its pattern.
class SubShipWeapon : public MainPart {
public:
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;

protected:
    explicit SubShipWeapon(int skillID) : IndexSkill(skillID) {}

    /// The rest of the set-up, once the skill is known.
    virtual void Arm() {}
    void SoundImpacts();
    int Booster() const;

    /// Both are 0 without the skill.
    int m_SkillLevel = 0;
    float m_SkillValue = 0;

private:
    int IndexSkill;
};

/// Homing bombs; the skill gives them a blast.
class WeaponSubShip1 : public SubShipWeapon {
public:
    WeaponSubShip1() : SubShipWeapon(4) {}
    int GetBulletAmount() override;
    void ConfigBulletInfo() override;
};

/// Straight bursts; the skill splits them.
class WeaponSubShip2 : public SubShipWeapon {
public:
    WeaponSubShip2() : SubShipWeapon(5) {}
    int GetBulletAmount() override;

private:
    void Arm() override;
};

/// Lightning at the weakest enemy in reach; with the skill it leaps on to two more.
class WeaponSubShip3 : public SubShipWeapon {
public:
    WeaponSubShip3() : SubShipWeapon(6) {}
    void Describe(Fields& fields) override;
    void OnDisable() override { m_TargetList.clear(); }
    void Fire() override;
    void OnRunning() override;

private:
    void Arm() override;
    void FindTargets();
    void DrawChain();
    void StopCasting();

    /// What the further links of the chain are made from.
    Template m_LightningTemplate;
    Ref<ThunderEffect> m_LightningLine;
    std::vector<Ref<ThunderEffect>> m_LightningLineList;
    /// For each link in use: whom it strikes, until that one dies, and where it ends.
    std::vector<Ref<IngameObject>> m_TargetList;
    std::vector<Vec3> m_CastingPoints;
};

/// Needles, fired a little outwards.
class WeaponSubShip4 : public SubShipWeapon {
public:
    WeaponSubShip4() : SubShipWeapon(14) {}
    void OnFirstFrame() override;
    int GetBulletAmount() override { return 2 + m_SkillLevel + Booster() / 2; }

private:
    void Arm() override { SoundImpacts(); }
};

/// A beam.
class WeaponSubShip5 : public SubShipWeapon {
public:
    WeaponSubShip5() : SubShipWeapon(16) {}
    int GetBulletAmount() override { return (m_Owner ? Booster() : 0) + m_SkillLevel; }
    void Destroy() override;

private:
    void Arm() override { SoundImpacts(); }
};

}  // namespace q7
