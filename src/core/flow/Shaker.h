/// Jitters its object's local position, and always pulls it back to where it began: never put it on an object that
/// moves.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Shaker : public Component {
public:
    struct Parameters {
        void Describe(Fields& fields);

        float force = 1;
        float duration = 0.5f;
        /// What is left of the force after each frame.
        float damper = 0.98f;
    };

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { startPosition = Self().LocalPosition(); }
    void OnFrame() override;

    /// Shakes that overlap add up.
    void shake(float force, float duration, float damper) { shake({force, duration, damper}); }
    void shake(Parameters parameters) { Start(Shaking(parameters)); }

private:
    Routine Shaking(Parameters parameters);

    Vec3 startPosition{0};
    float returnToNormalSpeed = 8;
};

}  // namespace q7
