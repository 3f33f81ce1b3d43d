/// Weak references. A Ref tests false once its target is gone, and throws when it is used then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/base/Reflect.h"

namespace q7 {
namespace detail {

/// The present generation of every slot. Slot 0 never matches, so it stands for none.
extern const uint32_t* generations;

[[noreturn]] void ThrowDeadRef(std::string_view type);

}  // namespace detail

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return detail::generations[index] == generation; }
    bool operator==(const Handle&) const = default;
};

/// The base of whatever a Ref can point at or a Callback can belong to. A copy has an identity of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(cert-oop54-cpp): nothing is copied
    virtual ~Tracked();

    Handle GetHandle() const { return m_Handle; }

protected:
    /// Makes every Ref to this false ahead of the destructor.
    void Expire();

private:
    Handle m_Handle;
};

/// T is a Tracked class or an interface of one, and may be only declared where the Ref is merely stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires requires(U* from, T* to) { to = from; }
    Ref(U* target) : m_Target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            m_Handle = target->GetHandle();
        } else {
            m_Handle = dynamic_cast<const Tracked&>(*target).GetHandle();
        }
    }

    template <class U>
    requires requires(U* from, T* to) { to = from; }
    Ref(U& target) : Ref(&target) {}

    template <class U>
    requires requires(U* from, T* to) { to = from; }
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Handle(other.GetHandle()) {}

    explicit operator bool() const { return m_Handle.IsAlive(); }
    T* operator->() const {
        if (!m_Handle.IsAlive()) detail::ThrowDeadRef(TypeName<T>());
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    /// Null when the target is gone. Not for keeping.
    T* Get() const { return m_Handle.IsAlive() ? m_Target : nullptr; }
    Handle GetHandle() const { return m_Handle; }

    /// None unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_Target = nullptr;
    Handle m_Handle;
};

}  // namespace q7
