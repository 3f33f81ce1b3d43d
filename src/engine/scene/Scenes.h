/// Changing the scene, and searching it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace q7 {

/// A load in progress. It reaches 0.9 within a few frames and holds there until activation is allowed.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scenes {

/// Replaces any load still in progress. The scene is activated at the end of a frame.
std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool allowActivation = true);
bool IsLoading();
const std::string& ActiveName();
/// Raised after the new scene's OnCreate and OnEnable hooks, before its first frames.
Event<>& Activated();

const std::vector<Ref<SceneObject>>& Roots();
/// These searches go through the active objects in tree order. They are slow: keep the result.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        if (!includeInactive && !root->IsActive()) continue;
        for (const Ref<T>& found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    for (const Ref<SceneObject>& root : Roots()) {
        if (!includeInactive && !root->IsActive()) continue;
        if (Ref<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

/// Active or not.
int ObjectCount();

}  // namespace Scenes
}  // namespace q7
