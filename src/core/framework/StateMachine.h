/// Finite state machines. A state holds no data: one object serves every owner.
#pragma once

#include "core/framework/Telegram.h"

namespace q7 {

/// The game controller's pause flag.
bool IsGamePaused();

template <class T>
class State {
public:
    virtual void Enter(T& /*owner*/) const {}
    virtual void Execute(T& /*owner*/) const {}
    virtual void Exit(T& /*owner*/) const {}
    /// True if the message was handled.
    virtual bool OnMessage(T& /*owner*/, const Telegram& /*telegram*/) const { return false; }

protected:
    ~State() = default;
};

/// Gives a state its one instance: `class Dive final : public SharedState<Dive, Character> { ... };`
template <class Self, class T>
class SharedState : public State<T> {
public:
    static const State<T>* Instance() {
        static constexpr Self kInstance{};
        return &kInstance;
    }

protected:
    ~SharedState() = default;
};

/// A state that only calls methods of its owner, on entry, every frame and on exit. Each may be nullptr.
template <class T, auto OnEnter, auto OnExecute, auto OnExit = nullptr>
class HookState final : public SharedState<HookState<T, OnEnter, OnExecute, OnExit>, T> {
public:
    void Enter(T& owner) const override { Call<OnEnter>(owner); }
    void Execute(T& owner) const override { Call<OnExecute>(owner); }
    void Exit(T& owner) const override { Call<OnExit>(owner); }

private:
    template <auto Hook>
    static void Call([[maybe_unused]] T& owner) {
        if constexpr (!std::is_null_pointer_v<decltype(Hook)>) (owner.*Hook)();
    }
};

template <class T>
class StateMachine {
public:
    using StateRef = const State<T>*;

    explicit StateMachine(T& owner) : m_Owner(&owner) {}

    /// These three run no Enter or Exit. A machine needs a current state before it can change.
    void SetCurrentState(StateRef state) { m_CurrentState = state; }
    void SetPreviousState(StateRef state) { m_PreviousState = state; }
    void SetGlobalState(StateRef state) { m_GlobalState = state; }

    StateRef CurrentState() const { return m_CurrentState; }
    StateRef PreviousState() const { return m_PreviousState; }
    StateRef GlobalState() const { return m_GlobalState; }
    /// The target of the latest change; an Exit can read it.
    StateRef NextState() const { return m_NextState; }
    bool isInState(StateRef state) const { return m_CurrentState == state; }

    /// One frame: the global state, then the current one. Nothing while the game is paused.
    void Update() {
        if (IsGamePaused()) return;
        if (m_GlobalState) m_GlobalState->Execute(*m_Owner);
        if (m_CurrentState) m_CurrentState->Execute(*m_Owner);
    }

    bool HandleMessage(const Telegram& telegram) {
        if (m_CurrentState && m_CurrentState->OnMessage(*m_Owner, telegram)) return true;
        return m_GlobalState && m_GlobalState->OnMessage(*m_Owner, telegram);
    }

    /// Changing to the current state leaves and enters it again.
    void ChangeState(StateRef state) {
        if (!m_CurrentState || !state) return;
        m_NextState = state;
        m_PreviousState = m_CurrentState;
        m_CurrentState->Exit(*m_Owner);
        m_CurrentState = state;
        state->Enter(*m_Owner);
    }

    void RevertToPreviousState() { ChangeState(m_PreviousState); }

private:
    T* m_Owner;
    StateRef m_CurrentState = nullptr;
    StateRef m_PreviousState = nullptr;
    StateRef m_GlobalState = nullptr;
    StateRef m_NextState = nullptr;
};

}  // namespace q7
