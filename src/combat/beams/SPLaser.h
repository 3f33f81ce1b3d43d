#pragma once

#include "combat/patterns/ShootPattern.h"

namespace q7 {

class LaserTakeDamage;
class ParticleSystem;

/// Charges, then holds a LaserTakeDamage beam for a while. Its damage is fixed on its first frame.
class SPLaser : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Shoot() override;
    /// An owner that died while firing must not come out of its pool with the beam on.
    void Reset() override { StopAll(); }

    /// Puts out the charge effect and the beam.
    void StopAll();

    Ref<LaserTakeDamage> _Laser;
    Ref<ParticleSystem> _FireEffect;
    int _Damage = 0;
    float _PrefireTime = 1.2f;
    float _ShootTime = 0;
    float _TimeAppear = 1;

private:
    Routine Firing();
};

}  // namespace q7
