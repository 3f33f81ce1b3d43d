/// Reusable scene objects, kept by pool name. A pool resets nothing but an object's place: each kind resets itself.
#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace q7 {

class SimplePool {
public:
    class Pool;

    /// Creates the pool if it is new, and tops it up to `qty` waiting objects.
    static void Preload(Template prefab, int qty, std::string_view name);
    /// An active object, or none if there is no such pool.
    static Ref<SceneObject> Spawn(std::string_view name, Vec3 pos = kZero, float rot = 0);
    /// Destroys an object that came from no pool, and ignores one that is already waiting in its pool.
    static void Despawn(ObjectArg object);
    static bool IsHasPool(std::string_view name);
    /// These destroy the waiting objects and forget the pool. Objects in use are not touched.
    static void Release();
    static void Release(std::string_view name);
};

/// Ties a pooled object to its pool.
class PoolMember final : public Component {
public:
    std::shared_ptr<SimplePool::Pool> myPool;
    bool isWaiting = false;
};

}  // namespace q7
