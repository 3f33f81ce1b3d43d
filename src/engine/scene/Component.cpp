/*
 * Hands a component's requests on to the world and the scheduler, and holds the free Destroy
 * functions and the registry's lookup. Stopping all of a component's routines or delayed calls
 * only raises a counter; no task is visited.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace q7 {

void Component::SetEnabled(bool enabled) {
    // The new value is stored before Sync runs, and setting the same value again does nothing.
    if (std::exchange(m_Enabled, enabled) != enabled) World::Get().Sync(*this);
}

TaskId Component::Start(Routine routine) {
    return Scheduler::Get().Start(*this, std::move(routine));
}

TaskId Component::CallAfter(float seconds, Callback callback) {
    return Scheduler::Get().CallAfter(this, seconds, std::move(callback));
}

void Component::StopTask(TaskId task) {
    Scheduler::Get().Stop(task);
}

bool Component::IsTaskRunning(TaskId task) const {
    return Scheduler::Get().IsRunning(task);
}

void Component::StopAllRoutines() {
    ++m_RoutineEpoch;
}

void Component::CancelDelayedCalls() {
    ++m_CallEpoch;
}

void Destroy(ObjectArg object) {
    if (object.Object()) World::Get().Doom(*object.Object());
}

void Destroy(ObjectArg object, float afterSeconds) {
    // No component is given as the owner. The captured argument holds a Ref, and Destroy does
    // nothing if that is empty by then.
    Scheduler::Get().CallAfter(nullptr, afterSeconds, {object.Object(), [object] { Destroy(object); }});
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    const auto found = m_Entries.find(name);
    return found == m_Entries.end() ? nullptr : &found->second;
}

void ComponentRegistry::Insert(std::string_view name, Entry entry) {
    // emplace keeps the first entry when a name comes twice.
    if (!m_Entries.emplace(name, entry).second) Log::Error("The component {} is registered twice", name);
}

}  // namespace q7
