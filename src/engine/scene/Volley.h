/// Small tools for bullet patterns.
#pragma once

#include "engine/scene/Routine.h"

namespace q7::Volley {

/// The angle of way `index` in a fan that fills from the middle: base, base + step, base - step, base + 2 step...
float ShiftedAngle(int index, float baseAngle, float step);

/// Waits by adding up frame times; 0 seconds do not wait at all.
Routine Wait(float seconds);

}  // namespace q7::Volley
