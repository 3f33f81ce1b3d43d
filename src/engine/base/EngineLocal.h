/// State that would otherwise be static. It lives as long as the engine, so a second game in one process starts clean.
#pragma once

namespace q7 {
namespace detail {

void AtEngineEnd(void (*release)());
/// Releases every engine-local value, the newest first.
void ReleaseEngineLocals();

}  // namespace detail

/// The engine's one T, made on first use.
template <class T>
T& EngineLocal() {
    static T* value = nullptr;
    if (!value) {
        value = new T();
        detail::AtEngineEnd([] {
            delete value;
            value = nullptr;
        });
    }
    return *value;
}

}  // namespace q7
