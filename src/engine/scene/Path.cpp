/*
 * Turns a list of points into a polyline and finds lengths and positions along it. Flatten works
 * in local space; Measure keeps its result with the running distances, and Length and PointAt
 * apply the object's transform on each call, so moving the object needs no new measuring.
 * SetPoints must empty the polyline, as that is what makes Measure run again.
 */
#include "engine/scene/Path.h"

#include "engine/scene/Fields.h"

namespace q7 {
namespace {

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

void Path::Describe(Fields& fields) {
    fields("points", m_Points);
    fields("smooth", m_Smooth);
    fields("closed", m_Closed);
}

void Path::SetPoints(std::vector<Vec3> points) {
    m_Points = std::move(points);
    m_Polyline.clear();
}

std::vector<Vec3> Path::Flatten(int stepsPerSegment) const {
    const int count = static_cast<int>(m_Points.size());
    if (count < 2) return m_Points;
    // Neighbours past the ends wrap on a closed route and repeat the end point on an open one:
    // with 4 points, -1 becomes 3 or 0.
    const auto at = [&](int i) { return m_Points[m_Closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int segments = m_Closed ? count : count - 1;
    std::vector<Vec3> line;
    for (int i = 0; i < segments; ++i) {
        for (int step = 0; step < stepsPerSegment; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(stepsPerSegment);
            line.push_back(m_Smooth ? CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t)
                                    : Lerp(at(i), at(i + 1), t));
        }
    }
    // Each segment stops short of t = 1, where the next begins, so the last point is added here.
    // On a closed route that is the first point again.
    line.push_back(at(segments));
    return line;
}

std::vector<Vec3> Path::Sample(int stepsPerSegment) const {
    std::vector<Vec3> line = Flatten(stepsPerSegment);
    for (Vec3& point : line) point += Self().LocalPosition();
    return line;
}

void Path::Measure() const {
    constexpr int kSteps = 24;
    if (!m_Polyline.empty()) return;
    m_Polyline = Flatten(kSteps);
    // The leading 0 means that back() is valid even for a route without points.
    m_Distances.assign(1, 0);
    for (size_t i = 1; i < m_Polyline.size(); ++i) {
        m_Distances.push_back(m_Distances.back() + Distance(m_Polyline[i - 1], m_Polyline[i]));
    }
}

float Path::Length() const {
    Measure();
    return m_Distances.back() * std::abs(Self().WorldScale().y);
}

Vec3 Path::PointAt(float fraction) const {
    Measure();
    if (m_Polyline.empty()) return Position();
    const float distance = Clamp01(fraction) * m_Distances.back();
    // Finds the first distance strictly greater than the wanted one, so the divisor below is never
    // zero, even where points coincide. With distances 0, 3, 7 and fraction 0.5, 3.5 gives next =
    // 2 and t = 0.5 / 4 = 0.125. At the full length nothing is greater, and the last point is
    // returned.
    const size_t next = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance) - m_Distances.begin();
    if (next == m_Distances.size()) return Self().LocalToWorld(m_Polyline.back());
    const float t = (distance - m_Distances[next - 1]) / (m_Distances[next] - m_Distances[next - 1]);
    return Self().LocalToWorld(Lerp(m_Polyline[next - 1], m_Polyline[next], t));
}

}  // namespace q7
