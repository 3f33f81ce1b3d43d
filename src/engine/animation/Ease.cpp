/*
 * Turns a progress fraction into an eased share. Both ends are handled first, so each curve gives
 * exactly 0 and 1 there.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

namespace q7 {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 early on: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        // The jump to 1 comes from the check on t above.
        case Ease::Step: return 0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::InBack: return InBack(t);
        // An Out curve is its In curve mirrored: 1 - In(1 - t).
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
    }
    return t;
}

}  // namespace q7
