/// Vectors, colours and the small geometry that play is made of. Angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace q7 {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
inline constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;
inline constexpr float kTolerance = 1e-5f;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};

inline constexpr float kPixelsPerUnit = 100;
inline constexpr Vec2 kCanvasSize{1080, 1920};
inline constexpr Vec2 kViewSize{10.8f, 19.2f};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return Bytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)).WithAlpha(alpha);
    }
    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {float(red) / 255, float(green) / 255, float(blue) / 255, float(alpha) / 255};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// Every Lerp clamps its factor to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}

/// The game's vector equality. `==` on vectors is exact.
inline bool Near(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < kTolerance * kTolerance;
}

/// Zero stays zero.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTolerance ? v / length : kZero;
}

/// Lands exactly on the target.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float MoveTowards(float from, float to, float maxStep);

/// Into [0, 360).
float WrapAngle(float degrees);
/// The shortest turn, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);
/// Unsigned, 0..180; exactly 0 for vectors that are nearly parallel or zero.
float UnsignedAngle(Vec3 a, Vec3 b);
/// Turned about the view axis.
Vec3 Rotated(Vec3 v, float degrees);
/// The rotation that makes an object's up axis point along `direction`.
float HeadingOf(Vec3 direction);
/// Turns a direction in the view plane by at most `maxDegrees`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

/// An upright rectangle.
struct Bounds {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Maps one plane onto another: two axes and an origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A collapsed plane maps every point back to zero.
    Vec2 InversePoint(Vec2 p) const;
    /// The upright rectangle around a mapped one.
    Bounds Around(const Bounds& bounds) const;
};

}  // namespace q7
