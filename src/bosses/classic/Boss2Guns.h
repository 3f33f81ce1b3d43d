/// The guns, barriers and panels of Boss2.
#pragma once

#include "bosses/BossPart.h"

namespace q7 {

class WeaponBoss2State1AoeGun : public BossPart {
    void OnSetUp() override;
};

class WeaponBoss2State1MiniGun : public BarrelGun {
    void OnSetUp() override;
};

/// Stays unseen until its panel opens.
class WeaponBoss2BigSideGun : public BarrelGun {
public:
    void Describe(Fields& fields) override;
    void Appear();

private:
    void OnSetUp() override;

    std::vector<Ref<SceneObject>> m_GunPositions;
};

class WeaponBoss2BigCenterGun : public MainPart {};

/// A target that does not fire.
class Boss2Barrier : public MainPart {};

/// Passes hits on to a barrier.
class Boss2BarrierCollider : public Component, public ITakenDamage {
public:
    void Describe(Fields& fields) override;
    void OnHit(int damage, Vec3 hitPosition) override { m_Barrier->OnHit(damage, hitPosition); }
    void OnHit(int damage) override { OnHit(damage, Position()); }

private:
    Ref<Boss2Barrier> m_Barrier;
};

/// Lets a panel's opening clip show the gun under it.
class Boss2PanelController : public Component {
public:
    void Describe(Fields& fields) override;
    void AppearGun() { m_Gun->Appear(); }

private:
    Ref<WeaponBoss2BigSideGun> m_Gun;
};

}  // namespace q7
