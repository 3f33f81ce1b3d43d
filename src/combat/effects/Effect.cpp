/*
 * Times pooled effects and recolours their particles. An effect counts its life down and returns
 * itself to the pool, so its time must be set again before reuse. Tinting rewrites a gradient's
 * colours at evenly spaced keys but leaves its alpha alone.
 */
#include "combat/effects/Effect.h"

#include "core/assets/SpriteManager.h"
#include "core/flow/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

/// Enough for a change of colour at every twentieth of a particle's life.
constexpr size_t kGradientKeys = 21;

float KeyTime(size_t key) {
    return static_cast<float>(key) / (kGradientKeys - 1);
}

std::vector<Color> Resampled(const std::vector<Color>& gradient) {
    std::vector<Color> keys(kGradientKeys);
    if (gradient.empty()) return keys;
    for (size_t key = 0; key < kGradientKeys; ++key) {
        // With 3 colours, key 5 is a quarter of the way along, so its place is 0.5: halfway
        // between the first two.
        const float place = KeyTime(key) * static_cast<float>(gradient.size() - 1);
        const auto before = static_cast<size_t>(place);
        // The last key lands exactly on the last colour, which has no successor.
        const size_t after = std::min(before + 1, gradient.size() - 1);
        keys[key] = Lerp(gradient[before], gradient[after], place - static_cast<float>(before));
    }
    return keys;
}

}  // namespace

void Effect::Describe(Fields& fields) {
    fields("m_LifeTime", m_LifeTime);
}

void Effect::OnRunning() {
    m_LifeTime -= Time::Delta();
    if (m_LifeTime <= 0) SpriteManager::Instance()->DespawnPool(this);
}

void EffectBulletImpact::Describe(Fields& fields) {
    Effect::Describe(fields);
    fields("m_Particles", m_Particles);
    fields("m_Glow", m_Glow);
}

void EffectBulletImpact::SetColor(Color color) {
    for (const Ref<ParticleSystem>& particles : m_Particles) particles->color = color;
    TintOverLife(m_Glow, color, 0, 1);
}

void PutColoredEffect(const std::string& name, Vec3 position, Color color) {
    const Ref<SceneObject> object = GameManager::Instance()->PutEffect(name, position);
    if (const Ref<Effect> effect = object ? object->GetComponent<Effect>() : nullptr) effect->SetColor(color);
}

void TintOverLife(const Ref<ParticleSystem>& particles, Color color, float whiteUntil, float coloredFrom) {
    if (!particles) return;
    std::vector<Color>& keys = particles->colorOverLife;
    // Resampling first carries the fading over to the new keys. A system that already has them is
    // retinted in place, so repeated tints do not blur its alpha.
    if (keys.size() != kGradientKeys) keys = Resampled(keys);
    for (size_t key = 0; key < kGradientKeys; ++key) {
        // From 0.2 to 0.6, key 8 lies at 0.4 and gets an even mix. The two limits must differ, as
        // their distance is the divisor.
        keys[key] =
            Lerp(kWhite, color, (KeyTime(key) - whiteUntil) / (coloredFrom - whiteUntil)).WithAlpha(keys[key].a);
    }
}

}  // namespace q7
