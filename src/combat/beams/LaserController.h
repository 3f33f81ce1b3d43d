#pragma once

#include <string_view>
#include <vector>

#include "combat/effects/Pulse.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class LineRenderer;
class ParticleGroup;
class ParticleSystem;

/// Runs the texture along a beam.
class LaserAnim : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// Takes the texture of the ship's milestone.
    void SetupTextures();
    void SetTexture(Sprite texture);
    /// One frame of a throbbing width.
    void OnPanting();

    Ref<LineRenderer> m_LineRenderer;
    static constexpr Pulse kPulse{.minScale = 2.5f, .maxScale = 2.6f, .pantingSpeed = 30};
};

/// The charge effect at the root of a beam.
class LaserStart : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the colour of the ship's milestone.
    void Setup();
    void PlayStartEffect();
    void StopStartEffect();

private:
    Ref<ParticleGroup> m_AllParticles;
    Ref<ParticleSystem> m_MainParticle;
    Ref<ParticleSystem> m_Ring;
    Ref<ParticleSystem> m_Particles;
    Ref<ParticleSystem> m_OffShoot;
};

/// The glow where a beam lands.
class LaserImpact : public Component {
public:
    void Describe(Fields& fields) override;
    /// Takes the colour of the ship's milestone.
    void Setup();

private:
    Ref<ParticleSystem> m_GlowParticle;
};

/// Marks the glow particles of a beam.
class LaserGlow : public Component {};

/// Draws a beam between two points, with a charge effect and an impact. It does no damage, and its weapon times it.
/// Points are in the line's own space, which is the world's if the line says so.
class LaserController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Dresses the beam for the ship's milestone.
    void SetupLaserImage();
    void SetPosition(Vec3 start, Vec3 end, Vec3 impact);
    /// Also picks the impact that suits the width.
    void SetSize(float width);
    /// The beam grows from its least width to its greatest.
    void PlayLaser();
    void StopLaser();
    void ResetLaser() { SetSize(0); }
    void PlayPreCharge();
    void StopPreCharge();
    void SetActiveHitPoint(bool active);
    void SetSortLayerName(std::string_view name);
    void SetSortOrder(int order);

    Ref<LaserAnim> m_LaserAnim;
    Ref<LaserStart> m_LaserStart;
    Ref<SceneObject> m_StartPoint;
    Ref<SceneObject> m_EndPoint;
    Ref<LineRenderer> m_LineRenderer;
    /// Three impacts, from thin to wide.
    std::vector<Ref<ParticleSystem>> m_LaserHitPoints;
    /// The beam follows the local positions of the two points.
    bool IsUpdatingPoint = false;
    Ref<ParticleSystem> m_CurrentLaserHitPoint;
    bool IsAppearingLaser = false;
    bool IsDisappearingLaser = false;
    float m_MinSize = 0;
    float m_MaxSize = 1.7f;
    float m_CurrentSize = 0.1f;
    float m_AppearDuration = 0.5f;  ///< Seconds for each unit of width.
};

}  // namespace q7
