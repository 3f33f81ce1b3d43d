/*
 * Works out steps, turns and plane mappings. The turning functions rest on WrapAngle: DeltaAngle
 * folds its result into a signed shortest turn, which the others scale or limit. Their sums are
 * not wrapped again, so LerpAngle and MoveTowardsAngle may return angles outside 0 to 360.
 */
#include "engine/base/Math.h"

namespace q7 {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - std::floor(degrees / 360) * 360;
    // A tiny negative angle such as -1e-8 rounds to 360 itself, which is outside the range and
    // becomes 0, as does NaN.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + std::copysign(maxStep, turn);
}

float UnsignedAngle(Vec3 a, Vec3 b) {
    constexpr float kParallel = 0.03f;
    // Adding 0 turns a negative zero positive; otherwise a zero vector could give 180 instead of
    // 0.
    const float angle = std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg;
    return angle < kParallel ? 0 : std::min(angle, 180.0f);
}

Vec3 Rotated(Vec3 v, float degrees) {
    const float cosine = std::cos(degrees * kDegToRad);
    const float sine = std::sin(degrees * kDegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine, v.z};
}

float HeadingOf(Vec3 direction) {
    // With x negated, up is 0 and left is 90.
    return WrapAngle(std::atan2(-direction.x, direction.y + 0.0f) * kRadToDeg);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    const float limit = std::abs(maxDegrees);
    return Rotated(from, std::clamp(DeltaAngle(HeadingOf(from), HeadingOf(to)), -limit, limit));
}

Vec2 Affine::InversePoint(Vec2 p) const {
    const float determinant = Determinant();
    if (determinant == 0) return Vec2(0);
    const Vec2 offset = p - origin;
    return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant;
}

Bounds Affine::Around(const Bounds& bounds) const {
    const Vec2 center = Point(bounds.Center());
    const Vec2 half = glm::abs(bounds.Size()) * 0.5f;
    // Absolute axes add up the farthest corner: a unit square turned by 45 degrees reaches about
    // 0.71 each way.
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {center - reach, center + reach};
}

}  // namespace q7
