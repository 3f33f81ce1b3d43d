#pragma once

#include "combat/patterns/ShootPattern.h"

namespace q7 {

/// Each Shoot hits the first thing on a ray from the gun. Beam weapons call it every frame, and draw from `m_Start`
/// to `m_End`.
class SPLightningLine : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override;

    void SetLayerMask(int mask) { m_LaserMaskLayer = mask; }
    void SetHoldDirection(bool hold) { IsHoldFireDirection = hold; }

    int m_LaserMaskLayer = ~0;
    /// The ray keeps pointing at where it last ended.
    bool IsHoldFireDirection = false;
    Ref<SceneObject> m_Start;
    Ref<SceneObject> m_End;
};

}  // namespace q7
