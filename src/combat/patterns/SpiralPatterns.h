/// Patterns that fire all around the gun: spirals and rings.
#pragma once

#include "combat/patterns/ShootPattern.h"

namespace q7 {

/// What the spirals have in common: where they start, and how far each step turns.
class TurningPattern : public ShootPattern {
public:
    void Describe(Fields& fields) override;

protected:
    TurningPattern(float startAngle, float shiftAngle) : _StartAngle(startAngle), _ShiftAngle(shiftAngle) {}

    /// With `_IsReverse` the next shot turns the other way.
    void FinishShot();

    float _StartAngle;
    float _ShiftAngle;
    bool _IsReverse = false;
    Vec3 _BulletScale = kOne;
};

/// One arm that starts at the weapon's aim.
class SPSpiralShoot : public TurningPattern {
public:
    SPSpiralShoot() : TurningPattern(0, 5) {}
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Arm()); }

private:
    Routine Arm();

    float _BetweenDelay = 0.2f;
};

/// Waves of a many-armed spiral.
class SPSpiralMultiShoot : public TurningPattern {
public:
    SPSpiralMultiShoot() : SPSpiralMultiShoot(8) {}
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Waves()); }

protected:
    explicit SPSpiralMultiShoot(int ways) : TurningPattern(0, -5), _SpiralWayNum(ways) {}

    /// One wave and the pause after it. `way` runs on from wave to wave.
    Routine Wave(int count, float shiftAngle, int* way);

    int _SpiralWayNum;

private:
    Routine Waves();

    float _BetweenDelay = 0.05f;
    int _totalWay = 1;
};

/// Two spirals that turn against each other. Each reports done, so a shot does so twice.
class SPMixSpiralMultiShoot : public SPSpiralMultiShoot {
public:
    SPMixSpiralMultiShoot() : SPSpiralMultiShoot(3) {}
    void Shoot() override;

private:
    Routine Half(float shiftAngle);
};

/// A spiral whose every step is a small fan.
class SPSpiralMultiNwayShot : public TurningPattern {
public:
    SPSpiralMultiNwayShot() : TurningPattern(180, 5) {}
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Fans()); }

private:
    Routine Fans();

    int _SpiralWayNum = 3;
    int _WayNum = 2;
    float _BetweenAngle = 30;
    float _NextLineDelay = 0.1f;
};

/// Full rings that scroll with the camera.
class SPCircleShoot : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Rings()); }

private:
    Routine Rings();

    int m_TotalWave = 1;
    float m_StartAngle = 0;
    bool _IsRandomStartAngle = false;
    Vec3 _BulletScale = kOne;
};

/// A sweep that goes on from shot to shot.
class SweepPattern : public ShootPattern {
public:
    void Describe(Fields& fields) override;

protected:
    void Sweep(float startAngle);

    float m_StartAngle = 0;
    int m_FiredCount = 0;

private:
    float m_ShiftAngle = 10;
};

/// Starts at 60 degrees whatever its template says, and never starts over.
class SPRotatingShoot : public SweepPattern {
public:
    void Shoot() override { Sweep(60); }
};

/// Starts over with each life of its weapon; its bullets scroll with the camera.
class SPTurnCircleShoot : public SweepPattern {
public:
    void Shoot() override { Sweep(m_StartAngle); }
    void Reset() override { m_FiredCount = 0; }
    void ConfigBullet(Ref<Bullet> bullet) override;
};

/// Volleys in a cross, one arm of which passes through the muzzle.
class SP4WayShoot : public ShootPattern {
public:
    void Shoot() override;
};

}  // namespace q7
