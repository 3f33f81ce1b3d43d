/// Small geometry, text and list helpers. Angles here are degrees clockwise, unlike the engine's.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Random.h"

namespace q7::Utilss {

/// From `first` to `second` in the view plane, 0..360: from up, right is 90.
float AngleBetweenVectors(Vec3 first, Vec3 second);
inline Vec3 RotateVector(Vec3 v, float angle) {
    return Rotated(v, -angle);
}
/// Whether c lies strictly to the left of the line from a to b.
inline bool isLeft(Vec3 a, Vec3 b, Vec3 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
}
/// From 0..255.
constexpr Color GetColor(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, 1};
}
/// "1D:02H:03M:04S"; the days only when there are any.
std::string GetTextCoolDown(double seconds);
/// "1:02:03:04", likewise.
std::string GetTextCoolDown2(double seconds);
/// The number of decimal digits, less one.
int GetTotalZero(int n);
/// Keeps a point between the sides of the view and below its top.
Vec3 ClampCamera(Vec3 position);
/// The approximate length of a cubic Bézier curve.
float bezLength3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

template <class List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

}  // namespace q7::Utilss
