/*
 * Keeps the release functions of engine-local values as a stack.
 */
#include "engine/base/EngineLocal.h"

#include <vector>

namespace q7::detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

}  // namespace

void AtEngineEnd(void (*release)()) {
    Releases().push_back(release);
}

void ReleaseEngineLocals() {
    while (!Releases().empty()) {
        // Taken off before it runs, so one registered by a release is run next.
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

}  // namespace q7::detail
