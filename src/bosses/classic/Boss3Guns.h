/// The guns of Boss3.
#pragma once

#include "bosses/BossPart.h"

namespace q7 {

/// Keeps a turret on the ship while the part itself stands still.
class Boss3Weapon1 : public BossPart {
public:
    void Describe(Fields& fields) override;
    void OnRunning() override;

private:
    Ref<SceneObject> _GunShotParent;
};

/// Fires two patterns at once.
class WeaponBoss3CenterGun : public Boss3Weapon1 {
public:
    void Describe(Fields& fields) override;
    void Fire() override;
    void Destroy() override;

private:
    void OnSetUp() override;

    Ref<ShootPattern> m_ShootPattern2;
};

/// Glows for a second before it fires.
class WeaponBoss3BigSideGun : public BossPart {
public:
    void OnReloading() override { ReloadWithWarning(1); }
    void StopFire() override;
};

/// Fires from its tubes at random.
class WeaponBoss3MissileGun : public BossPart {
public:
    void Describe(Fields& fields) override;
    Vec3 GetGunPos() override;
    Vec3 GetFireDirection() override { return Normalized(GetGunPos() - Position()); }
    void Destroy() override;

private:
    void OnSetUp() override;

    std::vector<Ref<SceneObject>> m_GunPoss;
};

}  // namespace q7
