/*
 * Evaluates a chain of cubic curves that share their joints, and keeps it consistent while it is
 * edited. Edits of points or modes end in Recount, which restores what the queries rely on: one
 * mode for each joint and a current length share for each curve. SetLoop and EnforceMode move
 * neighbouring points to keep the ring closed and the handles tied. GetPoint and GetVelocity split
 * t evenly among the curves, GetPointRuntime by length.
 */
#include "core/entities/BezierSpline.h"

#include "core/framework/Utilss.h"
#include "engine/scene/Fields.h"

namespace q7 {

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2.0f * Lerp(p1 - p0, p2 - p1, t);
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // The derivative of a cubic is 3 times the quadratic through the differences of its
    // neighbouring points.
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

void BezierSpline::Describe(Fields& fields) {
    fields("points", points);
    fields("modes", modes);
    fields("loop", loop);
}

void BezierSpline::OnCreate() {
    // Each curve adds 3 points to the first one, so a valid count leaves 1 when divided by 3. A
    // single point passes that test too, hence the check for 4.
    if (points.size() < 4 || points.size() % 3 != 1) {
        Log::Error("{}: a Bézier spline needs 4, 7, 10... points", Self().FullName());
        Reset();
    }
    Recount();
}

void BezierSpline::Reset() {
    points = {kRight, kRight * 2.0f, kRight * 3.0f, kRight * 4.0f};
    modes.clear();
    loop = false;
    Recount();
}

void BezierSpline::Recount() {
    // Joints outnumber curves by one. Missing modes are filled with Free.
    modes.resize(CurveCount() + 1);
    lengths.clear();
    length = 0;
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        length += lengths.emplace_back(Utilss::bezLength3(points[i], points[i + 1], points[i + 2], points[i + 3]));
    }
    distances.clear();
    // Curves 3 and 1 long get the shares 0.75 and 0.25. With a total length of 0 every share is 0,
    // and GetPointRuntime falls through to the end of the last curve.
    for (const float each : lengths) distances.push_back(length > 0 ? each / length : 0);
}

void BezierSpline::SetLoop(bool closed) {
    loop = closed;
    if (!loop) return;
    modes.back() = modes.front();
    SetControlPoint(0, points.front());
}

void BezierSpline::SetControlPoint(int index, Vec3 point) {
    points.at(index) = point;
    if (loop && (index == 0 || index == ControlPointCount() - 1)) points.front() = points.back() = point;
    EnforceMode(index);
    Recount();
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int joint = JointOf(index);
    modes.at(joint) = mode;
    if (loop && (joint == 0 || joint == CurveCount())) modes.front() = modes.back() = mode;
    EnforceMode(index);
    Recount();
}

void BezierSpline::AddCurve() {
    const int joint = ControlPointCount() - 1;
    for (int i = 0; i < 3; ++i) points.push_back(points.back() + kRight);
    modes.push_back(modes.back());
    // The former end is an inner joint now, so the new handle after it has to obey its mode.
    EnforceMode(joint);
    SetLoop(loop);
    Recount();
}

void BezierSpline::RemoveCurve() {
    if (CurveCount() == 1) return;
    points.resize(points.size() - 3);
    modes.pop_back();
    SetLoop(loop);
    Recount();
}

void BezierSpline::EnforceMode(int index) {
    const int joint = JointOf(index);
    const bool isEnd = joint == 0 || joint == CurveCount();
    if (modes[joint] == BezierControlPointMode::Free || (isEnd && !loop)) return;

    // The handle on the edited side stays; the other one answers it.
    const int middle = joint * 3;
    // The ring leaves out the last point, which repeats the first when the spline is closed. With
    // 7 points ring is 6: joint 0 gives kept (0 + 6 - 1) % 6 = 5 and moved 1, the handles on both
    // sides of the seam. Joint 2, with middle 6, gives the same pair.
    const int ring = ControlPointCount() - 1;
    int kept = (middle + ring - 1) % ring;
    int moved = (middle + 1) % ring;
    if (index > middle) std::swap(kept, moved);

    Vec3 arm = points[middle] - points[kept];
    if (modes[joint] == BezierControlPointMode::Aligned)
        arm = Normalized(arm) * Distance(points[middle], points[moved]);
    points[moved] = points[middle] + arm;
}

std::pair<int, float> BezierSpline::Locate(float t) const {
    const float along = Clamp01(t) * static_cast<float>(CurveCount());
    // The cap is for t = 1, which would give a curve past the last one and now means the last
    // one's end. With 3 curves, t = 0.5 gives 1.5: curve 1 at 0.5.
    const int curve = std::min(static_cast<int>(along), CurveCount() - 1);
    return {curve, along - static_cast<float>(curve)};
}

Vec3 BezierSpline::PointOn(int curve, float t) const {
    const int i = curve * 3;
    return Self().LocalToWorld(Bezier::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], t));
}

Vec3 BezierSpline::GetPoint(float t) const {
    const auto [curve, within] = Locate(t);
    return PointOn(curve, within);
}

Vec3 BezierSpline::GetVelocity(float t) const {
    const auto [curve, within] = Locate(t);
    const int i = curve * 3;
    // LocalToWorld treats the derivative as a point, so the object's position is taken away again.
    // Its rotation and scale remain.
    return Self().LocalToWorld(
               Bezier::GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], within)) -
           Position();
}

Vec3 BezierSpline::GetPointRuntime(float t) const {
    for (int curve = 0; curve < CurveCount(); ++curve) {
        // With shares 0.75 and 0.25, t = 0.9 passes the first curve, leaving 0.15, and lands at
        // 0.15 / 0.25 = 0.6 of the second. A share of 0 is passed over, so it is never divided by.
        if (t < distances[curve]) return PointOn(curve, t / distances[curve]);
        t -= distances[curve];
    }
    return PointOn(CurveCount() - 1, 1);
}

}  // namespace q7
