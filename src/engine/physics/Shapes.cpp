/*
 * Tests circles and turned boxes against each other and against rays. Box tests project onto the
 * box's own axes, where it becomes an upright box around the origin. This needs `axis` to have
 * length 1, and ray distances need the same of the direction.
 */
#include "engine/physics/Shapes.h"

namespace q7::Shapes {
namespace {

Vec2 Across(Vec2 axis) {
    return {-axis.y, axis.x};
}

/// A world vector in a box's own axes.
Vec2 InBox(const ContactShape& box, Vec2 v) {
    return {glm::dot(v, box.axis), glm::dot(v, Across(box.axis))};
}

/// How far a box extends from its centre along a direction.
float Reach(const ContactShape& box, Vec2 direction) {
    // With half sizes 2 and 1 along x and y, the direction (0.6, 0.8) gives 0.6 * 2 + 0.8 * 1 = 2.
    return glm::dot(glm::abs(InBox(box, direction)), box.half);
}

bool Within(Vec2 gap, float distance) {
    return glm::dot(gap, gap) <= distance * distance;
}

bool BoxTouchesCircle(const ContactShape& box, const ContactShape& circle) {
    // The gap runs from the nearest point of the box to the circle's centre, and is 0 on an axis
    // where the centre lies within the box. Half sizes (2, 1) and a centre at (5, 5) leave (3, 4),
    // so a radius of 5 just touches.
    return Within(glm::max(glm::abs(InBox(box, circle.center - box.center)) - box.half, Vec2(0)), circle.radius);
}

// Two boxes are apart exactly when their projections are apart along one of their four edge
// directions.
bool BoxTouchesBox(const ContactShape& a, const ContactShape& b) {
    const auto separates = [&](Vec2 axis) {
        return std::abs(glm::dot(b.center - a.center, axis)) > Reach(a, axis) + Reach(b, axis);
    };
    return !separates(a.axis) && !separates(Across(a.axis)) && !separates(b.axis) && !separates(Across(b.axis));
}

std::optional<Crossing> CrossCircle(const ContactShape& circle, Vec2 origin, Vec2 direction) {
    const Vec2 way = circle.center - origin;
    if (Within(way, circle.radius)) return Crossing{0, -direction};
    const float along = glm::dot(way, direction);
    const float aside = glm::dot(way, Across(direction));
    // The circle lies behind the ray or too far to its side. The radius test also guards the
    // division below.
    if (along < 0 || std::abs(aside) > circle.radius || circle.radius <= 0) return std::nullopt;
    // From the point nearest the centre, back by half the chord: 5 along, 3 aside and radius 5
    // give 5 - 4 = 1.
    const float distance = along - std::sqrt(circle.radius * circle.radius - aside * aside);
    return Crossing{distance, (direction * distance - way) / circle.radius};
}

// Narrows the stretch of the ray inside the box, one axis at a time: the latest entry and the
// earliest exit remain. Half sizes (1, 1), a start at (-3, 0) and heading (1, 0) give entry 2 and
// exit 4, if the length allows.
std::optional<Crossing> CrossBox(const ContactShape& box, Vec2 origin, Vec2 direction, float length) {
    const Vec2 start = InBox(box, origin - box.center);
    const Vec2 heading = InBox(box, direction);
    Crossing entry{0, -direction};
    float exit = length;
    for (const int i : {0, 1}) {
        // A ray parallel to these two sides never crosses them, so it either runs between them or
        // misses, and a division by 0 is avoided.
        if (heading[i] == 0) {
            if (std::abs(start[i]) > box.half[i]) return std::nullopt;
            continue;
        }
        const float sign = std::copysign(1.0f, heading[i]);
        const float near = (-sign * box.half[i] - start[i]) / heading[i];
        if (near > entry.distance) entry = {near, -sign * (i == 0 ? box.axis : Across(box.axis))};
        exit = std::min(exit, (sign * box.half[i] - start[i]) / heading[i]);
    }
    // This also rejects a box behind the ray, whose exit is negative while the entry starts at 0.
    if (entry.distance > exit) return std::nullopt;
    return entry;
}

}  // namespace

Bounds BoundsOf(const ContactShape& shape) {
    const Vec2 reach = shape.isBox ? Vec2(Reach(shape, {1, 0}), Reach(shape, {0, 1})) : Vec2(shape.radius);
    return {shape.center - reach, shape.center + reach};
}

bool Overlap(const ContactShape& a, const ContactShape& b) {
    if (a.isBox) return b.isBox ? BoxTouchesBox(a, b) : BoxTouchesCircle(a, b);
    return b.isBox ? BoxTouchesCircle(b, a) : Within(a.center - b.center, a.radius + b.radius);
}

std::optional<Crossing> Cross(const ContactShape& shape, Vec2 origin, Vec2 direction, float length) {
    const auto crossing =
        shape.isBox ? CrossBox(shape, origin, direction, length) : CrossCircle(shape, origin, direction);
    // CrossCircle does not know the length, so its hits are limited here.
    return crossing && crossing->distance <= length ? crossing : std::nullopt;
}

}  // namespace q7::Shapes
