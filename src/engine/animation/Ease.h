/// Easing curves for tweens and keyframes.
#pragma once

namespace q7 {

enum class Ease { Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutElastic };

/// Maps 0..1 onto a curve from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace q7
