#pragma once

#include <string>

#include "combat/bullets/Bullet.h"
#include "combat/patterns/Spiral.h"

namespace q7 {

/// A bullet that releases further bullets when its countdown ends.
class BurstingBullet : public Bullet {
public:
    void OnRunning() override;
    void Reset() override;

protected:
    struct FragmentConfig {
        float damageRate = 0, speed = 0, minSpeed = 0, maxSpeed = 0, accel = 0;
    };

    /// Releases the fragments and ends the bullet.
    virtual Routine Burst(Vec3 origin) = 0;
    /// A configured fragment without a motion, or none.
    virtual Ref<Bullet> SpawnFragment(Vec3 origin) = 0;
    bool FireFragment(Vec3 origin, float angle);
    struct SpiralRun {
        /// Runs on from one spiral to the next.
        int way = 0;
        /// The pool gave no fragment, which ends the spiral.
        bool isPoolEmpty = false;
    };
    Routine FireSpiral(Vec3 origin, Spiral spiral, int count, float ringDelay, SpiralRun* run);
    Ref<Bullet> TakeFragment(const std::string& pool, Vec3 origin, const std::string& spriteName,
                             const FragmentConfig& config) const;
    /// Full damage, and the speeds of this bullet's record.
    FragmentConfig OwnConfig() const;

    float m_CountdownTime = 0;
};

/// A shell that stops after a set time and bursts into a ring, a spray, a spiral or a picture.
class BulletExplode : public BurstingBullet {
public:
    void Describe(Fields& fields) override;
    void Reset() override;
    void InitBullet(int damage, float speed, float maxSpeed, float minSpeed, float accel, BulletType type,
                    IngameType targetType, const std::string& spriteName, int side, int criticalChance) override;

    /// With `applyNewConfig` the fragments take the values of SetNewConfig in place of the shell's own.
    void SetupBulletExplode(int bulletAmount, BulletExplodeType type, std::string_view bulletPrefabName,
                            std::string_view bulletSpriteName, float timeExplode, bool applyNewConfig);
    void SetupSpiralMultiExplode(int spiralWayNum, float shiftAngle, float betweenDelay);
    void SetNewConfig(float damageRate, float speed, float minSpeed, float maxSpeed, float accel);
    void SetupPaintData(std::string text) { _PaintDataText = std::move(text); }
    void SetColor(Color color);

private:
    Ref<Bullet> SpawnFragment(Vec3 origin) override;
    Routine Burst(Vec3 origin) override;
    Routine Paint(Vec3 origin);

    BulletExplodeType _BulletExplodeType = BulletExplodeType::SpiralMultiExplode;
    std::string _BulletPrefabName;
    std::string _BulletSpriteName;
    int _BulletAmount = 0;
    bool _ApplyNewConfig = false;
    Ref<ParticleSystem> _BaseParticle;
    int _SpiralWayNum = 1;
    float _BetweenDelay = 0.05f;
    float _ShiftAngle = -5;
    std::string _PaintDataText;
    float _PaintCenterAngle = 180;
    float _BetweenAngle = 2;
    float _NextLineDelay = 0.075f;
    FragmentConfig m_NewConfig;
};

/// A carrier that flies on while it sheds spirals of plain bullets.
class Bullet_8 : public BurstingBullet {
public:
    void Describe(Fields& fields) override;
    void Reset() override;
    void InitBullet(int damage, float speed, float maxSpeed, float minSpeed, float accel, BulletType type,
                    IngameType targetType, const std::string& spriteName, int side, int criticalChance) override;

private:
    Ref<Bullet> SpawnFragment(Vec3 origin) override;
    Routine Burst(Vec3 origin) override;

    int _SpiralWayNum = 8;
    float _BetweenDelay = 0.05f;
    float _StartAngle = 0;
    float _ShiftAngle = -5;
    int _bulletNum = 18;
    int _totalWay = 1;
    float m_FireRate = 0.2f;
    Ref<SceneObject> m_CoreParticle;
};

}  // namespace q7
