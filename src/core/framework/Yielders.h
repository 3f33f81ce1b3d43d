/// The waits of the game's routines: `co_await Yielders::Get(0.2f);`
#pragma once

#include "engine/scene/Routine.h"

namespace q7::Yielders {

/// Scaled seconds; 0 resumes in the next frame.
constexpr Delay Get(float seconds) {
    return WaitSeconds(seconds);
}
constexpr Delay EndOfFrame() {
    return WaitEndOfFrame();
}

}  // namespace q7::Yielders
