/// The log. Debug lines are the game's chatter and can be switched off. Errors cannot, and fail tests.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace q7::Log {

enum class Level { Debug, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

/// For faults in data, templates or code; not for what a player, a disk or a server can cause.
template <class... Args>
void Error(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// Logs the exception being handled. Call it from a catch block.
void Exception(std::string_view where);

void SetDebugEnabled(bool enabled);
/// Debug lines are printed only in verbose runs.
void SetVerbose(bool verbose);

/// The errors since the last call.
std::vector<std::string> TakeErrors();

}  // namespace q7::Log
