/// Calls that belong to an owner and are skipped once it is gone, and ordered lists of them.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace q7 {

/// Written `{this, &Door::Open}` or `{this, [this] { ... }}`. Calling an empty one does nothing, and an exception ends
/// only the call.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Function>
    Delegate(Owner* owner, Function function) : m_Owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof m_Method);
            std::memcpy(m_Method.data(), &function, sizeof function);
            m_Call = [function](Tracked* self, Args... args) { (static_cast<Owner*>(self)->*function)(args...); };
        } else {
            m_Call = [function = std::move(function)](Tracked*, Args... args) mutable { function(args...); };
        }
    }

    template <class Owner, class Function>
    Delegate(const Ref<Owner>& owner, Function function) : Delegate(owner.Get(), std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(m_Owner); }

    void operator()(Args... args) const {
        Tracked* owner = m_Owner.Get();
        if (!owner) return;
        // The call may replace this very delegate.
        const auto call = m_Call;
        try {
            call(owner, args...);
        } catch (...) {
            Log::Exception("a callback");
        }
    }

    bool BelongsTo(const Tracked* owner) const { return m_Owner.Get() == owner; }

    /// The same method of the same owner. Lambdas equal nothing.
    bool operator==(const Delegate& other) const {
        return m_Method != MethodBytes{} && m_Method == other.m_Method && m_Owner == other.m_Owner;
    }

private:
    using MethodBytes = std::array<uintptr_t, 2>;

    Ref<Tracked> m_Owner;
    MethodBytes m_Method{};
    std::function<void(Tracked*, Args...)> m_Call;
};

using Callback = Delegate<>;

/// Listeners run in the order added, duplicates too. One added during a dispatch waits for the next; one removed during
/// it is not called any more.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    void Add(Listener listener) {
        if (m_Depth == 0) std::erase_if(m_Listeners, [](const Listener& each) { return !each; });
        m_Listeners.push_back(std::move(listener));
    }
    /// Replaces all listeners.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }
    /// Removes every registration of a method.
    void Remove(const Listener& listener) {
        for (Listener& each : m_Listeners) {
            if (each == listener) each = nullptr;
        }
    }
    void RemoveOwner(const Tracked* owner) {
        for (Listener& each : m_Listeners) {
            if (each.BelongsTo(owner)) each = nullptr;
        }
    }
    void Clear() {
        for (Listener& each : m_Listeners) each = nullptr;
    }

    /// The number of live listeners.
    int Count() const {
        int count = 0;
        for (const Listener& each : m_Listeners) count += each ? 1 : 0;
        return count;
    }

    void operator()(Args... args) {
        ++m_Depth;
        for (size_t i = 0, count = m_Listeners.size(); i < count; ++i) m_Listeners[i](args...);
        --m_Depth;
    }

private:
    std::vector<Listener> m_Listeners;
    int m_Depth = 0;
};

extern template class Delegate<>;
extern template class Event<>;

}  // namespace q7
