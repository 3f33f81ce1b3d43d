/// The throb of a bullet's picture or a beam's width: a sine over game time between two sizes.
#pragma once

#include <cmath>

#include "engine/base/Time.h"

namespace q7 {

struct Pulse {
    float minScale = 1;
    float maxScale = 1;
    /// Radians a second.
    float pantingSpeed = 0;

    /// This frame's size. It swings from minScale − (maxScale − minScale) to maxScale.
    float Now() const { return minScale + std::sin(Time::Now() * pantingSpeed) * (maxScale - minScale); }
};

}  // namespace q7
