/// A route through points, smooth or straight, in its object's local space.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

/// Fields: points, smooth (true), closed (false).
class Path : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec3> points);

    /// The route as a polyline, offset by this object's local position alone: wherever the parent is, it is the same.
    std::vector<Vec3> Sample(int stepsPerSegment = 10) const;

    /// In world units.
    float Length() const;
    /// The world position at a fraction of the length, clamped to 0..1. It moves with the object.
    Vec3 PointAt(float fraction) const;

private:
    std::vector<Vec3> Flatten(int stepsPerSegment) const;
    void Measure() const;

    std::vector<Vec3> m_Points;
    bool m_Smooth = true;
    bool m_Closed = false;
    mutable std::vector<Vec3> m_Polyline;
    mutable std::vector<float> m_Distances;
};

}  // namespace q7
