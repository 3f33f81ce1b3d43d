#pragma once

namespace q7 {

/// Rings of evenly spaced arms, each ring turned a little against the one before.
struct Spiral {
    int ways = 1;
    float startAngle = 0;
    float shiftAngle = 0;

    /// The angle of arm `way` after `turns` shifts.
    float Angle(int way, int turns) const {
        return startAngle + 360.0f / static_cast<float>(ways) * static_cast<float>(way) +
               shiftAngle * static_cast<float>(turns);
    }
};

}  // namespace q7
