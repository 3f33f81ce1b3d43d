/// Behaviour over time, written as a coroutine that a component starts and owns.
///
/// Take parameters by value, and never make a capturing lambda a routine. g++ 12 miscompiles a lambda or a braced
/// temporary inside a co_await expression: name it first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace q7 {

/// What a routine can wait for. A plain value, so it can be shared.
struct Delay {
    enum class Kind : uint8_t { Scaled, Unscaled, EndOfFrame };

    Kind kind = Kind::Scaled;
    float seconds = 0;
};

/// Scaled seconds; at least until the next frame.
constexpr Delay WaitSeconds(float seconds) {
    return {Delay::Kind::Scaled, seconds};
}
constexpr Delay WaitUnscaled(float seconds) {
    return {Delay::Kind::Unscaled, seconds};
}
constexpr Delay WaitFrame() {
    return WaitSeconds(0);
}
/// In a loop, one step a frame.
constexpr Delay WaitEndOfFrame() {
    return {Delay::Kind::EndOfFrame, 0};
}

/// Names a started routine or a delayed call, to stop it by.
enum class TaskId : uint64_t { None = 0 };

/// Does nothing until it is passed to Component::Start or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Pauses the routine; the scheduler reads from the promise what it waits for.
        using Pause = std::suspend_always;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        Pause initial_suspend() noexcept { return {}; }
        Pause final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Pause await_transform(Delay wanted) {
            delay = wanted;
            return {};
        }
        Pause await_transform(Routine& inner) {
            if (nested) nested.destroy();
            nested = inner.Release();
            return {};
        }
        Pause await_transform(Routine&& inner) { return await_transform(inner); }

        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        ~promise_type() {
            if (nested) nested.destroy();
        }

        Delay delay;
        Frame nested;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_Frame(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    Frame Release() { return std::exchange(m_Frame, {}); }

private:
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

}  // namespace q7
