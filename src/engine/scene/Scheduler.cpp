/*
 * Keeps routines and delayed calls in one list and runs those whose wait is over. Start runs a
 * routine at once up to its first wait, and RunDue or RunEndOfFrame continue it from there through
 * Resume. A task ends by its flag or by its owner's epoch moving on; its entry stays in place
 * until Sweep, so indexes hold while tasks run. New tasks go to the end with rising ids, which
 * keeps the list sorted for Find.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/EngineLocal.h"
#include "engine/scene/World.h"

namespace q7 {
namespace {

/// Keeps a wait of n/60 s from lasting a frame longer through rounding.
constexpr double kSlack = 1e-5;

// EndOfFrame waits get a time from here too, but RunDue skips them before comparing it.
double ClockOf(Delay::Kind kind) {
    return kind == Delay::Kind::Unscaled ? Time::FrameCount() * double{Time::kStep} : Time::detail::Precise();
}

/// Coroutine frames are kept for reuse, in free lists by size. Not under the sanitizer, which must see each one freed.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kSizeClasses = 0;
#else
constexpr size_t kSizeClasses = 32;
#endif
constexpr size_t kSizeStep = 64;

struct FreeFrame {
    FreeFrame* next;
};
std::array<FreeFrame*, kSizeClasses + 1> freeFrames{};

// Rounds up to whole steps of 64 bytes: 100 bytes are class 2, and class 32 ends at 2048.
size_t SizeClass(size_t size) {
    return (size + kSizeStep - 1) / kSizeStep;
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    const size_t index = SizeClass(size);
    // The block has the full size of its class, 128 bytes for a frame of 100, so that any later
    // frame of that class fits in it.
    if (index > kSizeClasses || !freeFrames[index]) return ::operator new(index* kSizeStep);
    return std::exchange(freeFrames[index], freeFrames[index]->next);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    const size_t index = SizeClass(size);
    if (index > kSizeClasses) return ::operator delete(frame);
    // The link is written into the dead frame's own memory, so the free list needs no storage
    // besides its head.
    freeFrames[index] = new (frame) FreeFrame{freeFrames[index]};
}

Scheduler& Scheduler::Get() {
    return EngineLocal<Scheduler>();
}

Scheduler::~Scheduler() {
    for (const Task& task : m_Tasks) {
        if (task.routine) task.routine.destroy();
    }
}

TaskId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Self().IsActive()) return TaskId::None;
    const TaskId id{++m_LastId};
    m_Tasks.push_back({.id = id, .owner = owner, .epoch = owner.m_RoutineEpoch, .routine = routine.Release()});
    Resume(m_Tasks.size() - 1);
    return id;
}

TaskId Scheduler::CallAfter(Component* owner, float seconds, Callback callback) {
    const TaskId id{++m_LastId};
    m_Tasks.push_back({.id = id, .owner = owner, .epoch = owner ? owner->m_CallEpoch : 0, .call = std::move(callback)});
    SetWait(m_Tasks.back(), WaitSeconds(seconds));
    return id;
}

void Scheduler::Stop(TaskId id) {
    if (Task* task = Find(id)) task->over = true;
}

bool Scheduler::IsRunning(TaskId id) {
    const Task* task = Find(id);
    return task && IsAlive(*task);
}

void Scheduler::RunDue() {
    const int frame = Time::FrameCount();
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        Task& task = m_Tasks[i];
        // A wait begun in this frame is passed over, so even a delay of 0 seconds lasts until the
        // next frame.
        if (task.waitsFor == Delay::Kind::EndOfFrame || task.waitingSince == frame) continue;
        if (task.due > ClockOf(task.waitsFor) + kSlack || !IsAlive(task)) continue;
        if (task.routine) {
            Resume(i);
        } else {
            // Marked before the call, so that IsRunning already answers false inside the callback.
            task.over = true;
            task.call();
        }
    }
}

void Scheduler::RunEndOfFrame() {
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        if (m_Tasks[i].waitsFor == Delay::Kind::EndOfFrame && IsAlive(m_Tasks[i])) Resume(i);
    }
}

void Scheduler::Sweep() {
    // A frame's locals may start or stop tasks as they go, so frames are freed before the list is closed up.
    for (size_t i = 0; i < m_Tasks.size(); ++i) {
        if (IsAlive(m_Tasks[i])) continue;
        m_Tasks[i].over = true;
        // The handle is emptied before the frame is destroyed. A task stopped by these destructors
        // after its turn still has its frame, and the condition below keeps it for the next sweep.
        if (const Routine::Frame frame = std::exchange(m_Tasks[i].routine, {})) frame.destroy();
    }
    std::erase_if(m_Tasks, [](const Task& task) { return task.over && !task.routine; });
}

bool Scheduler::IsAlive(const Task& task) {
    if (task.over) return false;
    const Component* owner = task.owner.Get();
    if (task.routine) return owner && owner->m_RoutineEpoch == task.epoch;
    // Get gives null both for a call that never had an owner and for one whose owner is gone. Only
    // the first has an empty handle, and only it lives on.
    return task.call && (owner ? owner->m_CallEpoch == task.epoch : task.owner.GetHandle() == Handle());
}

void Scheduler::SetWait(Task& task, Delay delay) {
    task.waitsFor = delay.kind;
    task.due = ClockOf(delay.kind) + delay.seconds;
    task.waitingSince = Time::FrameCount();
}

Scheduler::Task* Scheduler::Find(TaskId id) {
    const auto found = std::lower_bound(m_Tasks.begin(), m_Tasks.end(), id,
                                        [](const Task& task, TaskId wanted) { return task.id < wanted; });
    return found != m_Tasks.end() && found->id == id ? &*found : nullptr;
}

void Scheduler::Resume(size_t index) {
    for (;;) {
        Routine::Frame outer;
        // Only the innermost routine runs. If A awaits B, this stops with B as inner and A as
        // outer.
        Routine::Frame inner = m_Tasks[index].routine;
        while (inner.promise().nested) outer = std::exchange(inner, inner.promise().nested);

        inner.resume();
        if (!inner.done()) {
            if (inner.promise().nested) continue;
            // The task is looked up again by index, as the routine may have started others and so
            // moved the list.
            return SetWait(m_Tasks[index], inner.promise().delay);
        }
        if (const std::exception_ptr error = inner.promise().error) {
            m_Tasks[index].over = true;
            return World::Guard(*m_Tasks[index].owner, "a routine", [&] { std::rethrow_exception(error); });
        }
        if (!outer) {
            m_Tasks[index].over = true;
            return;
        }
        // B is done, so A lets go of it and the loop resumes A at once, without losing a frame.
        std::exchange(outer.promise().nested, {}).destroy();
    }
}

}  // namespace q7
