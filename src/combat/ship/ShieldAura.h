#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

class ParticleSystem;

/// The glow around a ship that tells which core power it carries.
class ShieldAura : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateColor(Color color);

private:
    std::vector<Ref<ParticleSystem>> m_Particles;
};

}  // namespace q7
