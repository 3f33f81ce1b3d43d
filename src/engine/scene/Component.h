/// The base of all behaviour. A component sits on one scene object, which owns it and calls its hooks.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace q7 {

class Collider;
class Fields;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Names the fields that a template may set and the methods that buttons, clips and messages may call.
    /// An override calls its base's first.
    virtual void Describe(Fields&) {}

    /// Once, when the object is first active, after all template values are set. Children come before parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once in the object's life, before its first OnFrame.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after OnCreate has run.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Contacts of the colliders on this very object.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    /// Reaches the emitter's object with what was hit, and what was hit with the emitter's object.
    virtual void OnParticleHit(SceneObject& /*other*/) {}

    /// The object that this component sits on.
    SceneObject& Self() const { return *m_Object; }

    /// A disabled component gets no frames, draws nothing and touches nothing. Its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    /// Between OnEnable and OnDisable.
    bool IsLive() const { return m_Live; }

    /// Runs the routine to its first wait. On an inactive object nothing starts.
    TaskId Start(Routine routine);
    /// Calls back after scaled seconds, even if the object is deactivated meanwhile.
    TaskId CallAfter(float seconds, Callback callback);
    /// Ends one routine or delayed call. Harmless when it is over.
    void StopTask(TaskId task);
    bool IsTaskRunning(TaskId task) const;
    void StopAllRoutines();
    void CancelDelayedCalls();

    // Short forms of what is most often asked of Self().
    void SetActive(bool active) { m_Object->SetActive(active); }
    Vec3 Position() const { return m_Object->Position(); }
    void SetPosition(Vec3 position) { m_Object->SetPosition(position); }
    template <class T>
    Ref<T> GetComponent() const {
        return m_Object->GetComponent<T>();
    }

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    SceneObject* m_Object = nullptr;
    UsedHooks m_Hooks;
    /// Where the world's OnFrame and OnLateFrame lists hold this, or -1.
    int m_FrameSlot = -1;
    int m_LateFrameSlot = -1;
    /// Routines started in an earlier epoch are over; likewise delayed calls.
    uint32_t m_RoutineEpoch = 0;
    uint32_t m_CallEpoch = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_HadFirstFrame = false;
};

/// Lets the hooks that T does not override cost nothing.
template <class T>
constexpr UsedHooks UsedHooksOf() {
    using Inherited = void (Component::*)();
    constexpr bool inheritsFrame = requires {
        requires std::is_same_v<decltype(&T::OnFrame), Inherited>;
    };
    constexpr bool inheritsLateFrame = requires {
        requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
    };
    using InheritedContact = void (Component::*)(Collider&);
    constexpr bool inheritsStay = requires {
        requires std::is_same_v<decltype(&T::OnContactStay), InheritedContact>;
    };
    return {!inheritsFrame, !inheritsLateFrame, !inheritsStay};
}

template <class T>
Ref<T> SceneObject::AddComponent() {
    auto component = std::make_unique<T>();
    Ref<T> added = component.get();
    Attach(std::move(component), UsedHooksOf<T>());
    Wake();
    return added;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : m_Components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> SceneObject::GetComponentInParents() const {
    if (Ref<T> found = GetComponent<T>()) return found;
    return m_Parent ? m_Parent->GetComponentInParents<T>() : nullptr;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (Ref<T> found = GetComponent<T>()) return found;
    for (const Ref<SceneObject>& child : m_Children) {
        if (!includeInactive && !child->IsActiveSelf()) continue;
        if (Ref<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> all;
    for (Component* component : ComponentsInTree(includeInactive)) {
        if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
}

/// A parameter that takes a scene object or any component of it, as a reference, a pointer or a Ref.
class ObjectArg {
public:
    ObjectArg() = default;
    ObjectArg(std::nullptr_t) {}
    ObjectArg(SceneObject& object) : m_Object(object) {}
    ObjectArg(SceneObject* object) : m_Object(object) {}
    ObjectArg(const Component& component) : m_Object(component.Self()) {}
    ObjectArg(const Component* component) : m_Object(component ? &component->Self() : nullptr) {}
    template <class T>
    ObjectArg(const Ref<T>& target) : ObjectArg(target.Get()) {}

    const Ref<SceneObject>& Object() const { return m_Object; }

private:
    Ref<SceneObject> m_Object;
};

/// Marks the object and its children; they and their Refs stay valid until the frame ends. None is ignored.
void Destroy(ObjectArg object);
void Destroy(ObjectArg object, float afterSeconds);

}  // namespace q7
