/// Runs routines and delayed calls, in the order in which they were started.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Scheduler {
public:
    static Scheduler& Get();

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    TaskId Start(Component& owner, Routine routine);
    /// Without an owner, only the callback's own owner can end it.
    TaskId CallAfter(Component* owner, float seconds, Callback callback);
    void Stop(TaskId id);
    bool IsRunning(TaskId id);

    void RunDue();
    void RunEndOfFrame();
    /// Frees what is over. Never while a routine runs.
    void Sweep();

private:
    struct Task {
        TaskId id{};
        Ref<Component> owner;
        uint32_t epoch = 0;
        /// None for a delayed call.
        Routine::Frame routine;
        Callback call;
        Delay::Kind waitsFor = Delay::Kind::Scaled;
        double due = 0;
        int waitingSince = 0;
        bool over = false;
    };

    static bool IsAlive(const Task& task);
    static void SetWait(Task& task, Delay delay);
    Task* Find(TaskId id);
    /// By index, as the list grows while a task runs.
    void Resume(size_t index);

    std::vector<Task> m_Tasks;
    uint64_t m_LastId = 0;
};

}  // namespace q7
