/*
 * Takes objects and components through their life. Wake and Refresh settle the active flags first,
 * through Propagate, and let the hooks follow: CreateDue calls OnCreate until nothing is due, then
 * Sync pairs OnEnable with OnDisable and updates the frame lists. Doom only queues an object;
 * DestroyDoomed runs its last hooks and frees it. A change of scene uses the same queue before the
 * new roots are woken.
 */
#include "engine/scene/World.h"

#include <cxxabi.h>
#include <malloc.h>

#include "engine/base/EngineLocal.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateSource.h"
#include "engine/ui/RectTransform.h"

namespace q7 {

World& World::Get() {
    return EngineLocal<World>();
}

void World::ReportException(const Component& component, const char* hook) {
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
    Log::Exception(fmt::format("{} of {} on {}", hook, type ? type.get() : "a component", component.Self().FullName()));
}

void World::HookList::Resume(Component& component) {
    if (component.*slot < 0) {
        component.*slot = static_cast<int>(entries.size());
        entries.push_back({&component});
    }
    // Run raises `runs` before it calls anything. Enabled in the middle of run 5, a component gets
    // 6 and is passed over until the next run; enabled after run 5, it also gets 6 and joins run
    // 6.
    entries[component.*slot].firstRun = runs + 1;
}

void World::HookList::Suspend(const Component& component) {
    // A run number that is not reached, so the entry keeps its place but is skipped.
    if (component.*slot >= 0) entries[component.*slot].firstRun = UINT64_MAX;
}

void World::HookList::Remove(const Component& component) {
    if (component.*slot < 0) return;
    // Erasing here would shift the slots of later entries, so Run closes the holes before its next
    // pass.
    entries[component.*slot].component = nullptr;
    hasHoles = true;
}

void World::HookList::Run(void (Component::*hook)(), const char* name) {
    if (std::exchange(hasHoles, false)) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
        for (size_t i = 0; i < entries.size(); ++i) entries[i].component->*slot = static_cast<int>(i);
    }
    ++runs;
    // Hooks may enable components and so grow `entries`, which can move it: hence the index and
    // the count taken beforehand. The component is used without a null check, so nothing may be
    // freed during the loop.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        Component& component = *entries[i].component;
        if (entries[i].firstRun <= runs) Guard(component, name, [&] { (component.*hook)(); });
    }
}

void World::Collect(SceneObject& tree) {
    for (const Ref<SceneObject>& child : tree.m_Children) Collect(*child);
    for (const auto& component : tree.m_Components) m_Walk.push_back(component.get());
}

template <class Visit>
void World::ForEachComponent(SceneObject& tree, Visit visit) {
    // The walk is a snapshot on top of the shared stack. A nested walk adds above it and cuts back
    // to where it began, so this one goes on undisturbed.
    const size_t first = m_Walk.size();
    Collect(tree);
    for (size_t i = first, end = m_Walk.size(); i < end; ++i) visit(*m_Walk[i]);
    m_Walk.resize(first);
}

SceneObject& World::Make(std::string name, SceneObject* parent) {
    SceneObject& object = *m_Objects.emplace_back(new SceneObject(std::move(name)));
    object.m_Slot = m_Objects.size() - 1;
    object.m_Parent = parent;
    object.Siblings().emplace_back(object);
    return object;
}

void World::Propagate(SceneObject& object) {
    const bool active = object.m_ActiveSelf && (!object.m_Parent || object.m_Parent->m_Active);
    if (active == object.m_Active) return;
    object.m_Active = active;
    if (!active) {
        for (const auto& component : object.m_Components) component->StopAllRoutines();
    }
    for (const Ref<SceneObject>& child : object.m_Children) Propagate(*child);
}

void World::Refresh(SceneObject& object) {
    const bool wasActive = object.m_Active;
    Propagate(object);
    if (object.m_Active == wasActive) return;
    if (!object.m_Active) return ForEachComponent(object, [this](Component& component) { Sync(component); });

    // Under a tree that is still creating, the outer Wake finds the new components in its next
    // pass and enables them afterwards.
    for (const SceneObject* above = &object; above; above = above->m_Parent) {
        if (above->m_Creating) return;
    }
    Wake(object);
}

bool World::CreateDue(SceneObject& tree) {
    // An object that hides itself in one OnCreate still gets the others.
    const SceneObject* begun = nullptr;
    ForEachComponent(tree, [&](Component& component) {
        if (component.m_Created || (!component.m_Object->m_Active && component.m_Object != begun)) return;
        begun = component.m_Object;
        // Set before the call, so that a nested Wake does not create it again. One that throws
        // counts as created.
        component.m_Created = true;
        Guard(component, "OnCreate", [&] { component.OnCreate(); });
    });
    return begun != nullptr;
}

void World::Wake(SceneObject& tree) {
    Propagate(tree);
    const bool wasCreating = std::exchange(tree.m_Creating, true);
    // An OnCreate may add or activate more, so passes repeat until one finds nothing due.
    while (CreateDue(tree)) {
    }
    tree.m_Creating = wasCreating;
    if (!wasCreating) ForEachComponent(tree, [this](Component& component) { Sync(component); });
}

void World::Wake(const std::vector<SceneObject*>& trees) {
    for (SceneObject* tree : trees) {
        Propagate(*tree);
        tree->m_Creating = true;
    }
    // With the trees marked as creating, this round only creates, and the last one enables. For
    // trees A and B the order is OnCreate in A, OnCreate in B, OnEnable in A, OnEnable in B.
    for (SceneObject* tree : trees) Wake(*tree);
    for (SceneObject* tree : trees) tree->m_Creating = false;
    for (SceneObject* tree : trees) Wake(*tree);
}

void World::Sync(Component& component) {
    const bool live = component.m_Created && component.m_Enabled && component.m_Object->m_Active;
    if (live == component.m_Live) return;
    // The flag and the frame lists are updated before the hook runs: a hook that switches the
    // component again comes back into Sync and must find both up to date.
    component.m_Live = live;
    if (!live) {
        m_Frames.Suspend(component);
        m_LateFrames.Suspend(component);
        return Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.m_Hooks.frame) m_Frames.Resume(component);
    if (component.m_Hooks.lateFrame) m_LateFrames.Resume(component);
    if (!component.m_HadFirstFrame) m_AwaitingFirstFrame.emplace_back(component);
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::RunFirstFrames() {
    // Hooks may queue more, which run in this same pass. A component that is not live is dropped
    // with m_HadFirstFrame still unset, so Sync queues it again at its next enabling; one queued
    // twice runs once.
    for (size_t i = 0; i < m_AwaitingFirstFrame.size(); ++i) {
        Component* component = m_AwaitingFirstFrame[i].Get();
        if (!component || !component->m_Live || std::exchange(component->m_HadFirstFrame, true)) continue;
        Guard(*component, "OnFirstFrame", [&] { component->OnFirstFrame(); });
    }
    m_AwaitingFirstFrame.clear();
}

void World::RunFrames() {
    m_Frames.Run(&Component::OnFrame, "OnFrame");
}

void World::RunLateFrames() {
    m_LateFrames.Run(&Component::OnLateFrame, "OnLateFrame");
}

void World::Doom(SceneObject& object) {
    if (!std::exchange(object.m_Doomed, true)) m_Doomed.emplace_back(object);
}

void World::DestroyDoomed() {
    // The hooks may doom more. Nothing is freed until all of them have run, so they can still reach one another.
    m_Destroying = true;
    for (size_t first = 0; first < m_Doomed.size();) {
        const size_t end = m_Doomed.size();
        for (size_t i = first; i < end; ++i) m_Doomed[i]->SetActive(false);
        for (size_t i = first; i < end; ++i) {
            ForEachComponent(*m_Doomed[i], [](Component& component) {
                // Clearing the flag gives a component one OnDestroy, even if its object and a
                // parent are both doomed.
                if (std::exchange(component.m_Created, false))
                    Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
            });
        }
        first = end;
    }
    m_Destroying = false;
    Scheduler::Get().Sweep();
    if (m_Doomed.empty()) return;

    for (const Ref<SceneObject>& object : std::exchange(m_Doomed, {})) {
        if (!object) continue;
        if (object->m_Parent) std::erase(object->Siblings(), object);
        Free(*object);
    }
    std::erase_if(roots, [](const Ref<SceneObject>& root) { return !root; });
    RectTransform::InvalidateLayouts();
}

void World::Free(SceneObject& tree) {
    for (const Ref<SceneObject>& child : tree.m_Children) Free(*child);
    for (const auto& component : tree.m_Components) {
        m_Frames.Remove(*component);
        m_LateFrames.Remove(*component);
    }
    // Read only after the children are freed, since that may have moved this object. The last
    // object fills the gap: with five objects, freeing slot 1 moves the one in slot 4 there.
    const size_t slot = tree.m_Slot;
    std::swap(m_Objects[slot], m_Objects.back());
    m_Objects[slot]->m_Slot = slot;
    m_Objects.pop_back();
}

void World::DestroyAll(bool alsoPersistent) {
    // An OnDestroy may make new roots, so this goes on until a round finds none to doom.
    do {
        DestroyDoomed();
        for (const Ref<SceneObject>& root : roots) {
            if (alsoPersistent || !root->m_Persistent) Doom(*root);
        }
    } while (!m_Doomed.empty());
}

void World::AdvanceSceneLoad() {
    constexpr float kProgressPerFrame = 0.45f;
    if (!load) return;
    if (load->progress < SceneLoad::kReady) {
        load->progress = std::min(load->progress + kProgressPerFrame, SceneLoad::kReady);
    } else if (load->allowActivation) {
        // Taken out first, so that a hook of the new scene can ask for another load.
        const std::shared_ptr<SceneLoad> finished = std::exchange(load, nullptr);
        finished->progress = 1;
        finished->isDone = true;
        ActivateScene(finished->name);
    }
}

void World::ActivateScene(const std::string& name) {
    const DataNode scene = TemplateBuilder::ReadScene(name);
    // Checked before anything is destroyed, so a scene that cannot be read leaves the current one
    // running.
    if (!scene) return;
    DestroyAll(false);
    if (RenderDevice* device = RenderDevice::Current()) device->ReleaseTextures();
    sceneName = name;
    Wake(TemplateBuilder("scenes/" + name).BuildRoots(scene));
    activated();
    RunFirstFrames();
    // Comes after the building and the first frames, which may still flatten templates.
    TemplateSource::ForgetExtended();
    TemplateSource::ForgetSources();
    malloc_trim(0);
}

void World::NotifyPause(bool paused) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        Guard(*component, "OnAppPause", [&] { component->OnAppPause(paused); });
    }
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>(true)) {
        if (component->m_Created) Guard(*component, "OnAppQuit", [&] { component->OnAppQuit(); });
    }
}

}  // namespace q7
