/// Emits and draws short-lived sprites. Particles draw on a random generator of their own, so they never change play.
#pragma once

#include "engine/render/Renderer.h"

namespace q7 {

/// The public members are its fields. A Vec2 is a random range, written [min, max] or as one number. Lengths are local
/// units, so they follow the object's scale. `color` is the start colour.
class ParticleSystem : public Picture {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(Painter& painter, const Affine& world) override;

    /// Starts from the beginning, unless a looping system is emitting already.
    void Play();
    /// Stops emitting; particles live out their time.
    void Stop() { m_Emitting = false; }
    void Clear() { m_Particles.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return m_Emitting; }
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    /// Particles at the start of each run, and each second during it.
    int burst = 0;
    float rate = 0;

    /// Particles start within this circle plus this box.
    float radius = 0;
    Vec2 box{0};
    /// They fly along the object's up axis turned by `direction`, give or take half of `spread`.
    float direction = 0;
    float spread = 360;
    Vec2 speed{0};
    /// The share of its speed that a particle loses in a second is about this.
    float drag = 0;
    Vec2 gravity{0};
    /// Particles stay behind when the object moves.
    bool worldSpace = false;

    Vec2 lifetime{1};
    /// The width; the height keeps the sprite's proportions.
    Vec2 size{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    /// Points the sprite's top along the flight.
    bool alignToVelocity = false;
    /// Evenly spaced over a particle's life; they multiply `size` and `color`.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    /// A mask of contact layers. A particle that touches one ends, and OnParticleHit is called on both objects.
    int hitLayers = 0;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void EmitDue(float seconds);
    void ReportHits();

    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_Owed = 0;
    bool m_Emitting = false;
    bool m_BurstDue = false;
};

/// Plays, stops and scales all particle systems on and under its object as one effect.
class ParticleGroup : public Component {
public:
    void Play();
    void Stop();
    void Clear();
    bool IsPlaying();
    void SetScale(float scale) { Self().SetLocalScale(Vec3(scale)); }
    const std::vector<Ref<ParticleSystem>>& Systems();

private:
    std::vector<Ref<ParticleSystem>> m_Systems;
};

}  // namespace q7
