/// The weapon parts that differ from a plain MainPart in one small way each.
#pragma once

#include "combat/weapons/MainPart.h"

namespace q7 {

/// What enemy rays hit: the ship and its shield.
inline constexpr int kEnemyRayMask = 1 << 8 | 1 << 13;

/// The weapon's pattern, which must be of that class. Another one is logged and gives none.
template <class Pattern>
Ref<Pattern> RequirePattern(const MainPart& weapon) {
    const Ref<Pattern> pattern = weapon.m_ShootPattern.As<Pattern>();
    if (!pattern) Log::Error("{} has the wrong kind of pattern", weapon.Self().FullName());
    return pattern;
}

/// The far end of a lightning link.
class WeaponConnector : public MainPart {};
class WeaponEnemyMini : public MainPart {};
class WeaponEnemy109 : public MainPart {};

/// Fires square bullets.
class WeaponEnemy117CenterGun : public MainPart {
public:
    void ConfigBulletInfo() override;
};

class WeaponEnemy125 : public WeaponEnemy117CenterGun {};

/// Always fires straight down.
class WeaponSideEnemy107 : public MainPart {
public:
    void Fire() override;
};

/// Hands its muzzles to its SPEnemy110Shoot.
class WeaponEnemy110 : public MainPart {
public:
    void Describe(Fields& fields) override;
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;

private:
    std::vector<Ref<SceneObject>> m_LeftSideGunPos;
    std::vector<Ref<SceneObject>> m_RightSideGunPos;
};

/// Glows for the last moments of each reload.
class PrefireWeapon : public MainPart {
public:
    void Describe(Fields& fields) override;
    void OnReloading() override;

private:
    /// A reload shorter than this never glows.
    float m_PreEffectTime = 0.7f;
};

/// Aims from the gun itself, not from its owner's centre.
class WeaponTower2 : public PrefireWeapon {
public:
    Vec3 GetFireDirection() override;
};

/// Throws sparks with every bullet.
class WeaponTower3 : public PrefireWeapon {
public:
    void Describe(Fields& fields) override;
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;

private:
    Ref<ParticleGroup> m_FireSparklesEffect;
};

class WeaponTower4 : public WeaponTower3 {};

/// A bubble that takes its owner's hits until it breaks. It never fires.
class WeaponEnemyShield : public MainPart {
public:
    void Describe(Fields& fields) override;
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;
    void Fire() override {}
    /// The owner's collider is off while the shield holds, so it learns of the borders from here.
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void Destroy() override;

private:
    Ref<ParticleGroup> m_ShieldParticles;
    Ref<ParticleGroup> m_ShieldBreakEffect;
};

/// Casts a ray at another gun with its SPLightningLine.
class WeaponLightning : public MainPart {
public:
    void Describe(Fields& fields) override;
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;
    void Fire() override;

private:
    Ref<MainPart> m_EndPointPart;
};

}  // namespace q7
