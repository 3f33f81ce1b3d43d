/// Questions about where the colliders are now. A mask has one bit for each contact layer.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace q7 {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics {

inline constexpr int kAllLayers = ~0;

/// The nearest hit. A ray that starts inside a collider hits it at distance 0.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, int mask = kAllLayers);
/// Fills `hits`, nearest first. Keep the vector between calls to spare the allocation.
void RaycastAll(Vec3 origin, Vec3 direction, float length, int mask, std::vector<RayHit>& hits);
/// Any collider that overlaps the circle.
Ref<Collider> OverlapCircle(Vec3 center, float radius, int mask);

}  // namespace Physics
}  // namespace q7
