/// Owns every scene object and runs the lifecycle: creation, enabling, frames, destruction and the change of scene.
#pragma once

#include "engine/scene/Scenes.h"

namespace q7 {

class World {
public:
    static World& Get();

    /// Runs a component's hook, so that an exception ends only that call.
    template <class Hook>
    static void Guard(Component& component, const char* name, Hook&& hook) {
        try {
            hook();
        } catch (...) {
            ReportException(component, name);
        }
    }

    /// A new object, the last child of `parent` or the last root. It is not active until it is refreshed.
    SceneObject& Make(std::string name, SceneObject* parent);
    /// Follows a change of the object's own flag or of its parent.
    void Refresh(SceneObject& object);
    /// Activates newly built trees: every OnCreate, then every OnEnable.
    void Wake(const std::vector<SceneObject*>& trees);
    void Wake(SceneObject& tree);
    /// Calls OnEnable or OnDisable if one is due.
    void Sync(Component& component);
    void Doom(SceneObject& object);

    void RunFirstFrames();
    void RunFrames();
    void RunLateFrames();
    void DestroyDoomed();
    void DestroyAll(bool alsoPersistent);
    void AdvanceSceneLoad();
    void ActivateScene(const std::string& name);
    void NotifyPause(bool paused);
    void NotifyQuit();

    bool IsDestroying() const { return m_Destroying; }
    int ObjectCount() const { return static_cast<int>(m_Objects.size()); }

    std::vector<Ref<SceneObject>> roots;
    std::shared_ptr<SceneLoad> load;
    std::string sceneName;
    Event<> activated;

private:
    /// Components with a frame hook, in the order of their first enabling. A pooled one keeps its place from life to
    /// life, so a run walks memory in the order it was allocated: with thousands of bullets that is most of the cost.
    struct HookList {
        struct Entry {
            /// Null once destroyed.
            Component* component = nullptr;
            /// One that is enabled during a run waits for the next.
            uint64_t firstRun = 0;
        };

        int Component::*slot;
        std::vector<Entry> entries;
        uint64_t runs = 0;
        bool hasHoles = false;

        void Resume(Component& component);
        void Suspend(const Component& component);
        void Remove(const Component& component);
        void Run(void (Component::*hook)(), const char* name);
    };

    static void ReportException(const Component& component, const char* hook);
    static void Propagate(SceneObject& object);
    bool CreateDue(SceneObject& tree);
    /// Visits the tree's components, children first. The tree may change meanwhile.
    template <class Visit>
    void ForEachComponent(SceneObject& tree, Visit visit);
    void Collect(SceneObject& tree);
    void Free(SceneObject& tree);

    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    std::vector<Ref<SceneObject>> m_Doomed;
    std::vector<Ref<Component>> m_AwaitingFirstFrame;
    HookList m_Frames{&Component::m_FrameSlot};
    HookList m_LateFrames{&Component::m_LateFrameSlot};
    /// A stack that nested walks share, so that activation allocates nothing.
    std::vector<Component*> m_Walk;
    bool m_Destroying = false;
};

}  // namespace q7
