/// A chain of cubic Bézier curves in its object's local space.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

namespace Bezier {

Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace Bezier

/// How the two handles of a joint are tied: not at all, on one line, or on one line at one distance.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

class BezierSpline : public Component {
public:
    BezierSpline() { Reset(); }
    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool Loop() const { return loop; }
    void SetLoop(bool closed);
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    float Length() const { return length; }

    /// Every third point, from 0, is a joint; those between are handles.
    Vec3 GetControlPoint(int index) const { return points.at(index); }
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return modes.at(JointOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void AddCurve();
    /// Drops the last curve, unless it is the only one.
    void RemoveCurve();
    /// Measures the curves.
    void Recount();
    /// Back to one straight curve.
    void Reset();

    // In world space, for t in 0..1. Every curve gets an equal share of t.
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }
    /// Here a curve's share is its share of the length.
    Vec3 GetPointRuntime(float t) const;

    float length = 0;

private:
    static int JointOf(int index) { return (index + 1) / 3; }
    /// The curve that t falls in, and the parameter within it.
    std::pair<int, float> Locate(float t) const;
    Vec3 PointOn(int curve, float t) const;
    void EnforceMode(int index);

    std::vector<Vec3> points;
    std::vector<float> distances;
    std::vector<float> lengths;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;
};

}  // namespace q7
