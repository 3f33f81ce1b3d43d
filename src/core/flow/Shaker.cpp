/*
 * Shakes an object by adding random offsets to its local position, while OnFrame keeps drawing it
 * back to startPosition.
 */
#include "core/flow/Shaker.h"

#include "engine/scene/Fields.h"

namespace q7 {

void Shaker::Parameters::Describe(Fields& fields) {
    fields("force", force);
    fields("duration", duration);
    fields("damper", damper);
}

void Shaker::Describe(Fields& fields) {
    fields("returnToNormalSpeed", returnToNormalSpeed);
}

void Shaker::OnFrame() {
    // Closes a share of the gap, not a fixed distance: 0.02 seconds at speed 8 closes 16 percent.
    Self().SetLocalPosition(Lerp(Self().LocalPosition(), startPosition, Time::Delta() * returnToNormalSpeed));
}

Routine Shaker::Shaking(Parameters parameters) {
    float force = parameters.force;
    for (float time = 0; time <= parameters.duration; time += Time::Delta()) {
        const Vec3 offset{Random::Range(-force, force), Random::Range(-force, force), 0};
        Self().SetLocalPosition(Self().LocalPosition() + offset);
        force *= parameters.damper;
        co_await WaitFrame();
    }
}

}  // namespace q7
