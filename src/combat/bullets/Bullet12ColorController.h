#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class ParticleSystem;

/// Colours main ship 5's slash by the ship's tier.
class Bullet12ColorController : public Component {
public:
    void Describe(Fields& fields) override;
    void SetBulletLevel(int level);

private:
    Ref<ParticleSystem> m_MainSlash;
    Ref<ParticleSystem> m_OuterSlash;
};

}  // namespace q7
