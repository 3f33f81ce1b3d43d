#pragma once

#include "bosses/patterns/VolleyPattern.h"

namespace q7 {

/// Waves of rings from each of its guns, every ring turned a little further.
class Boss6_ShotPatern1Weapon1 : public VolleyPattern {
public:
    void Describe(Fields& fields) override;

private:
    int StepCount() override { return m_TotalWave; }
    void Launch(int step) override;

    int m_TotalWave = 1;
    float m_StartAngle = 0;
    Markers GunTransform;
};

/// Runs of a spiral with several arms.
class Boss6_ShotPatern2Weapon1 : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Spiral()); }

private:
    Routine Spiral();

    int _SpiralWayNum = 8;
    float _BetweenDelay = 0.05f;
    float _StartAngle = 0;
    float _ShiftAngle = -5;
    int _totalWay = 1;
    Ref<SceneObject> GunTransform;
};

/// From a random muzzle towards that muzzle's aim point.
class Boss6_ShotPaternWeapon2 : public VolleyPattern {
public:
    Boss6_ShotPaternWeapon2() { m_KeepsFirstCount = true; }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    Markers _PosTransform;
    Markers _TargetTransform;
};

/// Two rays that hurt whatever they meet first, every frame. Its weapon times them and draws the beams.
class Boss6_ShotPaternWeapon3 : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void Shoot() override { IsLaserFire = true; }
    void StopShoot() { IsLaserFire = false; }

private:
    void Cast(const Ref<SceneObject>& start, const Ref<SceneObject>& end);

    int m_LaserMaskLayer = ~0;
    Ref<SceneObject> m_Start1, m_Start2, m_End1, m_End2;
    bool IsLaserFire = false;
};

/// The full amount of homing missiles from each tube in turn.
class Boss6_ShotPaternWeapon5 : public VolleyPattern {
public:
    Boss6_ShotPaternWeapon5() { m_KeepsFirstCount = true; }
    void Describe(Fields& fields) override;

private:
    int StepCount() override { return BulletCount() * static_cast<int>(_Pos.size()); }
    void Launch(int step) override;

    Markers _Pos;
};

}  // namespace q7
