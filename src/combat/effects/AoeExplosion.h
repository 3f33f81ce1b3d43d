#pragma once

#include "data/ActorKinds.h"
#include "engine/scene/Component.h"

namespace q7 {

/// The blast that a bullet with area damage leaves. It hurts whatever of the target's side it touches, once for each
/// contact, but never a boss's body.
class AoeExplosion : public Component {
public:
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;

    void Setup(int damage, Vec3 position, IngameType targetType);

private:
    float m_LifeTime = 0;
    int m_Damage = 0;
    IngameType m_TargetType = IngameType::ALLIANCE;
};

}  // namespace q7
