#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace q7 {

class ParticleSystem;

/// A pooled visual that goes back to its pool when its time is up.
class Effect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override { OnRunning(); }

    virtual void Setup(float lifeTime) { m_LifeTime = lifeTime; }
    virtual void SetColor(Color /*color*/) {}
    virtual void OnRunning();

    float m_LifeTime = 0;
};

/// The sparks where a bullet ends, in that bullet's colour.
class EffectBulletImpact : public Effect {
public:
    void Describe(Fields& fields) override;
    void SetColor(Color color) override;

private:
    std::vector<Ref<ParticleSystem>> m_Particles;
    Ref<ParticleSystem> m_Glow;
};

/// Places a pooled effect and colours it. Nothing happens for an unknown name.
void PutColoredEffect(const std::string& name, Vec3 position, Color color);

/// Makes a system's particles stay white until `whiteUntil` and reach `color` at `coloredFrom`, both as shares of
/// their life. Their fading is kept. None is ignored.
void TintOverLife(const Ref<ParticleSystem>& particles, Color color, float whiteUntil, float coloredFrom);

}  // namespace q7
