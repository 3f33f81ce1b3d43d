/*
 * Reuses scene objects, grouped by name, instead of creating and destroying them each time.
 * Preload makes a pool from a template, Spawn takes a waiting object or creates one, and Despawn
 * switches it off and puts it back. Each object's PoolMember shares ownership of its pool, so the
 * pool outlives its table entry while such objects remain.
 */
#include "core/framework/SimplePool.h"

#include "engine/base/EngineLocal.h"
#include "engine/base/Strings.h"

namespace q7 {

class SimplePool::Pool : public std::enable_shared_from_this<Pool> {
public:
    explicit Pool(Template prefab) : m_Prefab(prefab) {}

    Ref<SceneObject> Spawn(Vec3 pos, float rot) {
        while (!inactive.empty()) {
            const Ref<PoolMember> member = inactive.back();
            inactive.pop_back();
            // A waiting object may have been destroyed meanwhile; it is dropped and the next one
            // tried.
            if (!member || member->Self().IsDoomed()) continue;
            member->isWaiting = false;
            SceneObject& object = member->Self();
            object.SetPosition(pos);
            object.SetRotation(rot);
            // Activated last, so it wakes already in place.
            object.SetActive(true);
            return object;
        }
        return Create(pos, rot);
    }

    void Despawn(PoolMember& member) {
        // A second despawn would stack the object twice and hand it to two users.
        if (member.isWaiting) return;
        member.isWaiting = true;
        member.SetActive(false);
        inactive.emplace_back(member);
    }

    void Release() {
        // Objects in use are left alone.
        for (const Ref<PoolMember>& member : inactive) Destroy(member);
        inactive.clear();
    }

private:
    Ref<SceneObject> Create(Vec3 pos, float rot) {
        const Ref<SceneObject> object = m_Prefab.Instantiate(pos, rot);
        if (!object) return nullptr;
        object->SetName(fmt::format("{} ({})", m_Prefab.Name(), nextId++));
        object->AddComponent<PoolMember>()->myPool = shared_from_this();
        object->SetActive(true);
        return object;
    }

    Template m_Prefab;
    int nextId = 1;
    /// A stack.
    std::vector<Ref<PoolMember>> inactive;
};

namespace {

using PoolTable = StringMap<std::shared_ptr<SimplePool::Pool>>;

PoolTable& Pools() {
    return EngineLocal<PoolTable>();
}

}  // namespace

void SimplePool::Preload(Template prefab, int qty, std::string_view name) {
    // A pool that exists keeps its template, and the one passed in is ignored.
    if (!IsHasPool(name)) {
        if (!prefab) return;
        Pools().emplace(name, std::make_shared<Pool>(prefab));
    }
    std::vector<Ref<SceneObject>> warmed(std::max(qty, 0));
    // All are taken out before any goes back, or Spawn would return the same one each time. With 3
    // waiting and a qty of 5, 2 are created.
    for (Ref<SceneObject>& object : warmed) object = Spawn(name);
    for (const Ref<SceneObject>& object : warmed) Despawn(object);
}

Ref<SceneObject> SimplePool::Spawn(std::string_view name, Vec3 pos, float rot) {
    const auto found = Pools().find(name);
    return found == Pools().end() ? nullptr : found->second->Spawn(pos, rot);
}

void SimplePool::Despawn(ObjectArg object) {
    if (!object.Object()) return;
    if (const Ref<PoolMember> member = object.Object()->GetComponent<PoolMember>()) {
        member->myPool->Despawn(*member);
    } else {
        // Objects that came from no pool are destroyed instead.
        Destroy(object);
    }
}

bool SimplePool::IsHasPool(std::string_view name) {
    return Pools().contains(name);
}

void SimplePool::Release() {
    for (const auto& [name, pool] : Pools()) pool->Release();
    Pools().clear();
}

void SimplePool::Release(std::string_view name) {
    const auto found = Pools().find(name);
    if (found == Pools().end()) return;
    found->second->Release();
    Pools().erase(found);
}

}  // namespace q7
