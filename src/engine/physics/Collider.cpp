/*
 * Ties colliders to the ContactWorld and works out their shapes in the world. Enabling and
 * disabling add and remove the collider, and destruction gives up its slot. WorldShape reads the
 * object's matrix at each call, so a result goes stale once the object moves.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ContactWorld.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Collider::Describe(Fields& fields) {
    fields("offset", offset);
}

void Collider::OnEnable() {
    ContactWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    ContactWorld::Get().Remove(*this);
}

void Collider::OnDestroy() {
    ContactWorld::Get().Forget(*this);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

ContactShape CircleCollider::WorldShape() const {
    const Affine world = Self().WorldMatrix();
    // The longer of the two transformed axes counts, so the shape stays a circle under uneven
    // scaling: scales of 2 and 1 turn radius 0.5 into 1.
    const float scale = std::sqrt(std::max(glm::dot(world.x, world.x), glm::dot(world.y, world.y)));
    return {.center = world.Point(offset), .radius = radius * scale};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

ContactShape BoxCollider::WorldShape() const {
    const Affine world = Self().WorldMatrix();
    const Vec2 scale{glm::length(world.x), glm::length(world.y)};
    // With an x scale of 0 there is no direction to normalize, and the fixed axis avoids a
    // division by zero.
    return {.center = world.Point(offset),
            .half = size * scale / 2.0f,
            .axis = scale.x > 0 ? world.x / scale.x : Vec2(1, 0),
            .isBox = true};
}

}  // namespace q7
