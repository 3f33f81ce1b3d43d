#include "engine/base/Log.h"

// The headers carry the little of spdlog that the game uses. Its shared library would bring the rest into memory as
// well.
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <utility>

#include "engine/base/EngineLocal.h"

namespace q7::Log {
namespace {

/// A fault that repeats every frame must not fill the memory.
constexpr size_t kMaxKeptErrors = 200;

struct Switches {
    bool debugEnabled = true;
};

bool printsDebug = false;
std::vector<std::string> errors;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("quellan", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_level(spdlog::level::debug);
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level == Level::Debug && !(printsDebug && EngineLocal<Switches>().debugEnabled)) return;
    const std::string line = fmt::vformat(format, args);
    if (level == Level::Error) {
        if (!errors.empty() && errors.back() == line) return;
        if (errors.size() < kMaxKeptErrors) errors.push_back(line);
    }
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(line));
}

void Exception(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    } catch (...) {
        Error("{}: an unknown exception", where);
    }
}

void SetDebugEnabled(bool enabled) {
    EngineLocal<Switches>().debugEnabled = enabled;
}

void SetVerbose(bool verbose) {
    printsDebug = verbose;
}

std::vector<std::string> TakeErrors() {
    return std::exchange(errors, {});
}

}  // namespace q7::Log
