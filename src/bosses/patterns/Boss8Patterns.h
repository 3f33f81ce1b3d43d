#pragma once

#include "bosses/patterns/VolleyPattern.h"

namespace q7 {

/// Homing bullets that set out towards a point and scatter along one axis.
class ScatteredHomingPattern : public VolleyPattern {
public:
    void Describe(Fields& fields) override;

protected:
    ScatteredHomingPattern(Vec3 scatterAxis, Homing homing) : m_ScatterAxis(scatterAxis), m_Homing(homing) {
        m_KeepsFirstCount = true;
    }

private:
    void Launch(int step) override;

    Vec3 m_ScatterAxis;
    Homing m_Homing;
    Ref<SceneObject> _DirBegin;
};

/// A marker for a part without a pattern of its own. It has no effect.
class Boss8ShotPattern2 : public Component {};

class Boss8ShotPattern3 : public ScatteredHomingPattern {
public:
    Boss8ShotPattern3() : ScatteredHomingPattern(kUp, {0.1f, 1}) {}
};

/// Straight at an aim point.
class Boss8ShotPattern4 : public VolleyPattern {
public:
    Boss8ShotPattern4() { m_KeepsFirstCount = true; }
    void Describe(Fields& fields) override;

private:
    void Launch(int step) override;

    Ref<SceneObject> _TargetDirect;
};

}  // namespace q7
