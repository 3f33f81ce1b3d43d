/*
 * Answers ray and circle queries by walking the live colliders of the masked layers through
 * ContactWorld::ForEach. Shapes are computed at the time of the call, not taken from the last
 * contact pass, so movement since then counts.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactWorld.h"
#include "engine/physics/Shapes.h"

namespace q7::Physics {
namespace {

template <class Visit>
void ForEachHit(Vec3 origin, Vec3 direction, float length, int mask, Visit visit) {
    // The ray runs in the plane: (3, 4, 5) becomes (0.6, 0.8, 0). Distances are therefore measured
    // without z, and a hit point keeps the origin's z.
    const Vec3 heading = Normalized({Vec2(direction), 0});
    if (heading == kZero) return;
    ContactWorld::Get().ForEach(mask, [&](Collider& collider) {
        if (const auto crossing = Shapes::Cross(collider.WorldShape(), origin, heading, length)) {
            visit(RayHit{collider, origin + heading * crossing->distance, {crossing->normal, 0}, crossing->distance});
        }
    });
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, int mask) {
    std::optional<RayHit> nearest;
    ForEachHit(origin, direction, length, mask, [&](const RayHit& hit) {
        // Of equally near hits the first one visited stays.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

void RaycastAll(Vec3 origin, Vec3 direction, float length, int mask, std::vector<RayHit>& hits) {
    hits.clear();
    ForEachHit(origin, direction, length, mask, [&](const RayHit& hit) {
        // Inserting behind equal distances keeps the list sorted throughout, with ties in the
        // order of the visit.
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RayHit::distance), hit);
    });
}

Ref<Collider> OverlapCircle(Vec3 center, float radius, int mask) {
    const ContactShape circle{.center = center, .radius = radius};
    Ref<Collider> found;
    ContactWorld::Get().ForEach(mask, [&](Collider& collider) {
        // ForEach cannot be stopped early, so `!found` at least spares the remaining shape tests.
        if (!found && Shapes::Overlap(circle, collider.WorldShape())) found = collider;
    });
    return found;
}

}  // namespace q7::Physics
