/// The game's one random generator. A seed replays exactly.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace q7::Random {

void Seed(uint64_t seed);

/// Excludes `max`; equal bounds give that bound.
int Range(int min, int max);
/// Includes both bounds, which may be reversed.
float Range(float min, float max);
/// In 0..1.
float Value();
Vec3 InsideUnitCircle();

}  // namespace q7::Random
