/*
 * Tries each candidate in turn through `isTaken` and creates nothing itself, so a caller must put
 * something under the name before asking again, or it gets the same one.
 */
#include "engine/platform/KeptName.h"

#include <fmt/core.h>

#include "engine/base/Log.h"

namespace q7 {

std::optional<std::string> NextKeptName(std::string_view name, const std::function<bool(std::string_view)>& isTaken) {
    for (int number = 1; number <= kMaxKept; ++number) {
        std::string candidate = number == 1 ? std::string(name) : fmt::format("{}.{}", name, number);
        if (!isTaken(candidate)) return candidate;
    }
    Log::Warning("{} and {} more beside it are kept already: no more is kept", name, kMaxKept - 1);
    return std::nullopt;
}

}  // namespace q7
