/*
 * Works out fan angles and counts frame time for bullet patterns.
 */
#include "engine/scene/Volley.h"

#include "engine/base/Time.h"

namespace q7::Volley {

float ShiftedAngle(int index, float baseAngle, float step) {
    // Even indexes go below the base: 4 gives -2 steps, 3 gives 2.
    const int ways = index % 2 == 0 ? -index / 2 : (index + 1) / 2;
    return baseAngle + step * static_cast<float>(ways);
}

Routine Wait(float seconds) {
    float waited = 0;
    while (waited < seconds) {
        waited += Time::Delta();
        co_await WaitFrame();
    }
}

}  // namespace q7::Volley
