/// Where something unreadable is kept for repairing by hand, so that nothing kept before is ever replaced.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace q7 {

/// How many of one kind are kept: the first ones, which are the oldest.
inline constexpr int kMaxKept = 5;

/// The name itself while it is free, then the name followed by ".2" up to ".5". Nothing once all of them are taken, and
/// a warning says that no more is kept.
std::optional<std::string> NextKeptName(std::string_view name, const std::function<bool(std::string_view)>& isTaken);

}  // namespace q7
