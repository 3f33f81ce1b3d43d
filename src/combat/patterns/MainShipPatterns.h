/// How the five main ships fire.
#pragma once

#include "combat/patterns/ShootPattern.h"
#include "engine/physics/Physics.h"

namespace q7 {

/// The weapon says before each shot whether it is the special one. Shots overlap, so each takes that along with it.
class MainShipPattern : public ShootPattern {
public:
    virtual void SetSpecialShoot(bool isSpecial) { m_IsNextShotSpecial = isSpecial; }
    void SetSpecialShootLevel(int level) { m_SpecialShootLevel = level; }
    /// Percent of the weapon's damage.
    virtual int GetSpecialShootPerDamage() const;
    virtual int CountingBulletAmountByBooster(int booster) const = 0;

protected:
    struct Cone {
        int count;
        float spread;
        int share;
    };

    bool TakeSpecial() { return std::exchange(m_IsNextShotSpecial, false); }
    /// A bullet that deals `share` percent of the weapon's damage.
    Ref<Bullet> SpawnShare(const std::string& pool, Vec3 position, int share);
    /// `percent` divided among the weapon's count.
    int ShareOf(int percent);
    /// Fires bullet `index` of a cone from the gun.
    Ref<Bullet> FireInCone(const std::string& pool, Cone cone, int index);
    /// 1 to 5: the colour of the ship's fire changes every ten levels.
    int Tier() const;
    /// 0 to 4: its shape grows within each ten.
    int Step() const;
    /// Gives ships 1 and 2's bullets the picture of the weapon's level.
    void DressByLevel(Bullet& bullet) const;

    int m_SpecialShootLevel = 1;

private:
    bool m_IsNextShotSpecial = false;
};

/// A row of straight bullets, the middle ones ahead.
class SPMainShipShoot1 : public MainShipPattern {
public:
    void Shoot() override;
    void ConfigBullet(Ref<Bullet> bullet) override;
    int CountingBulletAmountByBooster(int booster) const override;

private:
    Routine Row(bool isSpecial);
};

/// A cone, one bullet at a time and in any order. The special opens from the middle outwards.
class SPMainShipShoot2 : public MainShipPattern {
public:
    void Shoot() override { Start(TakeSpecial() ? Bloom() : Scatter()); }
    void ConfigBullet(Ref<Bullet> bullet) override;
    int CountingBulletAmountByBooster(int booster) const override;

private:
    Routine Scatter();
    Routine Bloom();
};

/// The laser's damage. For half a second after a special it goes through everything.
class SPMainShipShoot3 : public MainShipPattern {
public:
    static constexpr float kRange = 50;

    void OnFrame() override;
    void Shoot() override;
    void Reset() override { m_SpecialTime = 0; }
    void SetSpecialShoot(bool isSpecial) override;
    int GetSpecialShootPerDamage() const override;
    int CountingBulletAmountByBooster(int /*booster*/) const override { return 1; }

    bool IsSpecialShoot() const { return m_SpecialTime > 0; }

    int m_LaserMaskLayer = Physics::kAllLayers;

private:
    /// False for what cannot be hurt.
    bool Burn(const RayHit& hit, int damage);

    float m_SpecialTime = 0;
    std::vector<RayHit> m_Hits;
};

/// A fan of homing darts. The special adds two heavy shots from the wings.
class SPMainShipShoot4 : public MainShipPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;
    void ConfigBullet(Ref<Bullet> bullet) override;
    int GetSpecialShootPerDamage() const override { return 500; }
    int CountingBulletAmountByBooster(int booster) const override;

private:
    Routine Fan(bool isSpecial);
    void FireWingGuns();

    Ref<SceneObject> _GunPos;
    float _CenterAngle = 0;
    float _BetweenAngle = 5;
};

/// A stream of piercing slashes. The special adds a cone of small ones.
class SPMainShip5Shoot : public MainShipPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;
    int GetSpecialShootPerDamage() const override { return m_SpecialShootLevel * 10 + 90; }
    int CountingBulletAmountByBooster(int booster) const override;

private:
    Routine Slashes(int share);
    Routine Splinters(int share);

    Ref<SceneObject> _GunPos;
    int _bulletNumMini = 10;
    std::string bulletPrefabName = "Bullet_12";
    std::string bulletMiniPrefabName = "Bullet_10";
};

}  // namespace q7
