#pragma once

#include "bosses/patterns/Boss8Patterns.h"

namespace q7 {

class Boss9ShotPattern2 : public ScatteredHomingPattern {
public:
    Boss9ShotPattern2() : ScatteredHomingPattern(kRight, {0.5f, 0.8f}) {}
};

/// From a random muzzle towards that muzzle's aim point. The muzzle's glow stands in for the flash.
class Boss9ShotPattern3 : public MuzzlePattern {
public:
    Boss9ShotPattern3() { m_KeepsFirstCount = true; }

private:
    void Launch(int step) override;
};

/// Shells that burst into a ring and a spiral by turns, from one volley to the next too.
class Boss9ShotPattern3_2 : public ShellPattern {
public:
    Boss9ShotPattern3_2() { m_KeepsFirstCount = true; }

private:
    void Launch(int step) override;
    void OnStepOver() override { _IndexType = 1 - _IndexType; }

    /// The next shell: 0 a ring, 1 a spiral.
    int _IndexType = 0;
};

/// Missiles that chase the ship for a long while.
class Boss9ShotPattern4 : public VolleyPattern {
public:
    Boss9ShotPattern4() { m_KeepsFirstCount = true; }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    Ref<SceneObject> _GunDir;
};

/// Each bullet straight at the ship.
class Boss9ShotPattern4_2 : public VolleyPattern {
public:
    Boss9ShotPattern4_2() { m_KeepsFirstCount = true; }

private:
    void Launch(int step) override;
};

}  // namespace q7
