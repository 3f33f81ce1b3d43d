/*
 * Serves questions about the current scene straight from the state that World holds, and keeps
 * none of its own. Both searches share one depth-first walk from the roots.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace q7::Scenes {
namespace {

template <class Test>
Ref<SceneObject> FindActive(const std::vector<Ref<SceneObject>>& objects, const Test& test) {
    for (const Ref<SceneObject>& object : objects) {
        // An inactive object rules out its whole subtree, as no descendant of it can be active.
        if (!object->IsActive()) continue;
        if (test(*object)) return object;
        if (Ref<SceneObject> found = FindActive(object->Children(), test)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool allowActivation) {
    // The caller and the world share this one object, so activation can be allowed later by
    // setting the flag on the returned pointer.
    return World::Get().load =
               std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name), .allowActivation = allowActivation});
}

bool IsLoading() {
    return World::Get().load != nullptr;
}

const std::string& ActiveName() {
    return World::Get().sceneName;
}

Event<>& Activated() {
    return World::Get().activated;
}

const std::vector<Ref<SceneObject>>& Roots() {
    return World::Get().roots;
}

Ref<SceneObject> Find(std::string_view name) {
    return FindActive(Roots(), [name](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const SceneObject& object) { return object.HasTag(tag); });
}

int ObjectCount() {
    return World::Get().ObjectCount();
}

}  // namespace q7::Scenes
