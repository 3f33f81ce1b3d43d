/// The process's peak of resident memory, for tests that show that something costs little.
#pragma once

#include <fstream>
#include <string>

namespace q7 {

/// The most memory that the process has held since it was last asked to forget it, in KB.
inline long PeakMemory(bool forget = false) {
    if (forget) std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace q7
