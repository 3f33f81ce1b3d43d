#pragma once

#include "bosses/patterns/VolleyPattern.h"

namespace q7 {

/// Pairs of homing bullets that share one drift.
class BossMini1Wp3ShootPattern : public VolleyPattern {
public:
    BossMini1Wp3ShootPattern() { m_CopiesCameraFlag = false; }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    Ref<SceneObject> Pos1, Pos2, Dir1, Dir2;
};

/// Bursts at the ship, each from the next gun.
class BossMini2ShotPatern1 : public VolleyPattern {
public:
    BossMini2ShotPatern1() {
        m_KeepsFirstCount = true;
        m_CopiesCameraFlag = false;
    }
    void Describe(Fields& fields) override;
    void OnShotDone() override;

private:
    void Launch(int step) override;

    Markers _GunTransform;
    size_t _IndexGun = 0;
};

/// Shells that fall and burst into three.
class BossMini2ShotPatern2 : public ShellPattern {
public:
    BossMini2ShotPatern2() { m_KeepsFirstCount = true; }

private:
    void Launch(int step) override;
};

/// A downward spray from random guns.
class BossMini2ShotPatern3 : public VolleyPattern {
public:
    BossMini2ShotPatern3() {
        m_KeepsFirstCount = true;
        m_CopiesCameraFlag = false;
    }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    Markers _GunTransform;
};

class BoosMini2ShotPatern1 : public BossMini2ShotPatern1 {};
class BoosMini2ShotPatern2 : public BossMini2ShotPatern2 {};
class BoosMini2ShotPatern3 : public BossMini2ShotPatern3 {};

/// Homing bullets from random muzzles.
class BossMini5ShotPatern3 : public MuzzlePattern {
public:
    void Describe(Fields& fields) override;
    Vec3 GetFireDirection() override;

private:
    void Launch(int step) override;

    /// The axis that the bullets scatter along; y wins.
    bool _IsRangeX = false;
    bool _IsRangeY = false;
    float _RangeDelta = 0;
    Homing m_Homing;
    size_t _IndexGunPos = 0;
};

/// Shells towards an aim point that burst into five.
class BossMini9ShotPatern1 : public ShellPattern {
public:
    BossMini9ShotPatern1() { m_KeepsFirstCount = true; }

private:
    void Launch(int step) override;
};

}  // namespace q7
