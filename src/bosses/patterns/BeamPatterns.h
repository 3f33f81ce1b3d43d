/// The beams of the bosses 8 and 9, and the patterns that time them.
#pragma once

#include <vector>

#include "combat/beams/LaserTakeDamage.h"
#include "combat/patterns/ShootPattern.h"

namespace q7 {

class ParticleSystem;

/// A beam that is drawn on the boss, over its guns.
class Boss8LaserTakeDamage : public LaserTakeDamage {
public:
    void Setup(int damage, float timeAppear) override;
};

class Boss9LaserTakeDamage : public Boss8LaserTakeDamage {};

/// Beams that take their weapon's damage once, on the first frame, for the pooled object's whole life.
class BeamVolley : public ShootPattern {
public:
    void OnFirstFrame() override;

protected:
    /// A shot before the first frame arms the beams then.
    void ArmBeams();

private:
    virtual std::vector<Ref<LaserTakeDamage>> Beams() const = 0;

    bool m_IsArmed = false;
};

/// Three beams. The outer two either spread or close in.
class Boss8ShotPattern1 : public BeamVolley {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Sweep()); }
    /// Puts out the beams and the effects.
    void StopAll();

private:
    std::vector<Ref<LaserTakeDamage>> Beams() const override { return {_Laser1, _Laser2, _Laser3}; }
    Routine Sweep();

    Ref<LaserTakeDamage> _Laser1, _Laser2, _Laser3;
    Ref<ParticleSystem> _PrefireEffect;
    Ref<ParticleSystem> _FireEffect;
};

/// One fixed beam.
class Boss9ShotPattern1 : public BeamVolley {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Burn()); }
    /// Puts out the beam and the effect.
    void StopAll();

private:
    std::vector<Ref<LaserTakeDamage>> Beams() const override { return {_Laser}; }
    Routine Burn();

    Ref<LaserTakeDamage> _Laser;
    Ref<ParticleSystem> _FireEffect;
};

}  // namespace q7
