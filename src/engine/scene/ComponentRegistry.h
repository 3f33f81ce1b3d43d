/// The component classes that templates may name.
#pragma once

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace q7 {

class ComponentRegistry {
public:
    struct Entry {
        Component* (*create)();
        UsedHooks hooks;
    };

    /// Registers each class under its own name.
    template <class... T>
    void Add() {
        (Insert(TypeName<T>(), {&Create<T>, UsedHooksOf<T>()}), ...);
    }

    const Entry* Find(std::string_view name) const;

private:
    template <class T>
    static Component* Create() {
        return new T();
    }

    void Insert(std::string_view name, Entry entry);

    StringMap<Entry> m_Entries;
};

}  // namespace q7
