/*
 * Recolours the aura by handing its particle systems to TintOverLife one by one; with an empty
 * list nothing happens.
 */
#include "combat/ship/ShieldAura.h"

#include "combat/effects/Effect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {

void ShieldAura::Describe(Fields& fields) {
    fields("m_Particles", m_Particles);
}

void ShieldAura::UpdateColor(Color color) {
    for (const Ref<ParticleSystem>& particles : m_Particles) TintOverLife(particles, color, 0, 0.05f);
}

}  // namespace q7
