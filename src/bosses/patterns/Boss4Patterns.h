#pragma once

#include "bosses/patterns/VolleyPattern.h"

namespace q7 {

/// A spray around an aim point.
class Boos4ShotPatern1 : public VolleyPattern {
public:
    Boos4ShotPatern1() { m_KeepsFirstCount = true; }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    /// Units to either side of the point.
    float m_RangeRotate = 12;
    Ref<SceneObject> _Dir;
};

/// A stream of particles in place of bullets.
class Boss4ShotPattern3 : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Pour()); }
    /// Hides the stream. The shot is still reported done at its time.
    void Stop() { Show(false); }

private:
    Routine Pour();
    void Show(bool show);

    Ref<SceneObject> _BulletParticle;
    float _TimeAttack = 0;
};

/// Makes each particle of its object hurt the ship.
class Boss4Gun1Damage : public Component {
public:
    void Describe(Fields& fields) override;
    void OnParticleHit(SceneObject& other) override;

private:
    int _Damage = 1;
};

/// Missiles that climb away to one side, then come round after the ship.
class Boss4ShotPattern5 : public VolleyPattern {
public:
    Boss4ShotPattern5() { m_KeepsFirstCount = true; }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    float _Side = 0;
    Markers _Pos;
};

}  // namespace q7
