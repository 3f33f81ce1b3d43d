/// The geometry of contact shapes. Shapes that just touch overlap.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace q7::Shapes {

struct Crossing {
    float distance = 0;
    Vec2 normal{0};
};

Bounds BoundsOf(const ContactShape& shape);
bool Overlap(const ContactShape& a, const ContactShape& b);
/// Where a ray with a direction of length 1 enters the shape; at distance 0 if it starts inside.
std::optional<Crossing> Cross(const ContactShape& shape, Vec2 origin, Vec2 direction, float length);

}  // namespace q7::Shapes
