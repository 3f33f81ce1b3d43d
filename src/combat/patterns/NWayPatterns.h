/// Patterns that fire lines of bullets fanned out around a centre.
#pragma once

#include "combat/patterns/ShootPattern.h"

namespace q7 {

/// The weapon's count in lines of `_WayNum` ways; at the player with `_IsLock`.
class SPNWayPattern : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Lines()); }

protected:
    float _CenterAngle = 180;

private:
    Routine Lines();

    int _WayNum = 5;
    float _BetweenAngle = 10;
    float _NextLineDelay = 0.1f;
    bool _IsLock = false;
    Vec3 _BulletScale = kOne;
};

/// The same lines, centred on the weapon's aim.
class SPNWayLockPattern : public SPNWayPattern {
public:
    void Shoot() override;
};

/// `m_TotalWay` lines, each as wide as the weapon's count.
class SPNWayShoot : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Lines()); }

private:
    Routine Lines();

    /// Measures the angles from down in place of up.
    bool isFixDirect = false;
    int m_TotalWay = 0;
    float m_ShiftAngle = 13.5f;
    float _NextLineDelay = 0.3f;
    bool _IsLock = false;
    float _Offset = 0;
};

/// Lines of bullets that snake as they fly.
class SPSinWaveBulletNwayShot : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Lines()); }

private:
    Routine Lines();

    int _WayNum = 1;
    float _CenterAngle = 180;
    float _WaveRangeSize = 120;
    float _WaveSpeed = 25;
    float _BetweenAngle = 20;
    float _NextLineDelay = 0.1f;
    bool _IsLock = false;
    Ref<SceneObject> _FireDirect;
    bool _IsFixDirect = false;
};

enum class FireDirection { Down, Up, Follow };

/// A hose: straight bullets, one by one, from a centre that swings to and fro.
class SPWaving4WayShoot : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Lines()); }
    Vec3 GetFireDirection() override;

private:
    Routine Lines();

    int m_WayNum = 1;
    float _NextLineDelay = 0.075f;
    float _WaveRangeSize = 45;
    float _BetweenAngle = 20;
    float _WaveSpeed = 5;
    Vec3 _BulletScale = kOne;
    FireDirection _FireDirection = FireDirection::Down;
};

/// The whole count at once, `m_AngleBetweenFire` apart.
class SPConeShoot1 : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;

private:
    float m_AngleBetweenFire = 5;
};

/// The whole count at once, as a ragged blast ten degrees wide for each `m_AngleRatio`.
class SPConeShoot2 : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;

private:
    int m_AngleRatio = 1;
};

}  // namespace q7
