/*
 * Simulates, emits and draws particles, and passes commands on to groups of systems. Play only
 * sets the clock and the flags; each late frame then moves the living particles, reports their
 * hits, drops the expired ones and emits last, so a new particle first moves in the next frame.
 * Positions are in the world if worldSpace is set and otherwise in the object's own space, and
 * Emit, ReportHits and Draw must agree on that.
 */
#include "engine/render/ParticleSystem.h"

#include <random>

#include "engine/base/EngineLocal.h"
#include "engine/physics/Physics.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace q7 {
namespace {

// The systems share one generator, so an extra roll in one changes what the others roll next.
struct ParticleDice {
    std::minstd_rand generator;  // NOLINT(cert-msc51-cpp): a replay should look the same too
};

float Roll(float min, float max) {
    const auto roll = static_cast<float>(EngineLocal<ParticleDice>().generator());
    return min + (max - min) * roll / static_cast<float>(std::minstd_rand::max());
}

float Roll(Vec2 range) {
    return Roll(range.x, range.y);
}

Vec2 UpTurnedBy(float degrees) {
    return {-std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

// The keys are spread evenly over 0..1. With three keys, t 0.75 gives place 1.5, halfway between
// the second and the third; at t 1 the min keeps the upper index in range.
template <class Value>
Value Sample(const std::vector<Value>& keys, float t, Value otherwise) {
    if (keys.empty()) return otherwise;
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

void TellOfHit(SceneObject& listener, SceneObject& other) {
    // Goes by index and asks for the size each time, so the loop holds if a handler adds
    // components.
    for (size_t i = 0; i < listener.Components().size(); ++i) {
        Component& component = *listener.Components()[i];
        if (component.IsLive()) World::Guard(component, "OnParticleHit", [&] { component.OnParticleHit(other); });
    }
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
    fields("delay", delay);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);
    fields("radius", radius);
    fields("box", box);
    fields("direction", direction);
    fields("spread", spread);
    fields("speed", speed);
    fields("drag", drag);
    fields("gravity", gravity);
    fields("worldSpace", worldSpace);
    fields("lifetime", lifetime);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("alignToVelocity", alignToVelocity);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("hitLayers", hitLayers);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    // A running loop is left alone, but a system that does not loop starts its clock again,
    // keeping the particles it has.
    if (loop && m_Emitting) return;
    m_Emitting = m_BurstDue = true;
    // Below zero while the delay lasts; EmitDue emits nothing until it reaches 0.
    m_Time = -delay;
    // A steady stream shows at once, however slow it is.
    m_Owed = rate > 0 && burst == 0 ? 1 : 0;
    // Room for a burst and a stream at their fullest: burst 5, rate 10 and lifetimes up to 2 give
    // 27.
    m_Particles.reserve(burst + static_cast<size_t>(rate * lifetime.y) + 2);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Affine space = worldSpace ? Self().WorldMatrix() : Affine{};
    // The determinant is the change in area, so its root is the mean change in length: scaling by
    // 2 and 8 gives 4.
    const float scale = std::sqrt(std::abs(space.Determinant()));
    const float turn = worldSpace ? Self().Rotation() : 0;
    for (int i = 0; i < count; ++i) {
        Vec2 start = box * Vec2{Roll(-0.5f, 0.5f), Roll(-0.5f, 0.5f)};
        // The root spreads the starts evenly over the disc: the inner half of the radius is a
        // quarter of the area and gets a quarter of the rolls.
        if (radius > 0) start += UpTurnedBy(Roll(0, 360)) * (radius * std::sqrt(Roll(0, 1)));
        // The spread is the whole angle: 30 turns the heading by at most 15 to either side.
        const Vec2 heading = UpTurnedBy(direction + Roll(-spread, spread) / 2);
        m_Particles.push_back({space.Point(start), space.Vector(heading) * Roll(speed), 0, Roll(lifetime),
                               Roll(size) * scale, Roll(rotation) + (alignToVelocity ? 0 : turn), Roll(spin)});
    }
}

void ParticleSystem::EmitDue(float seconds) {
    m_Time += seconds;
    if (m_Time < 0) return;
    if (std::exchange(m_BurstDue, false)) Emit(burst);
    // The fraction is carried over, so slow rates are not lost to rounding: rate 10 over 0.125
    // seconds adds 1.25, which emits one and keeps 0.25.
    m_Owed += rate * seconds;
    const float whole = std::floor(m_Owed);
    m_Owed -= whole;
    Emit(static_cast<int>(whole));
    if (m_Time < duration) return;
    // The time left over goes into the next round, so loops do not drift. Without looping both
    // flags go false and emission ends.
    m_Time -= duration;
    m_Emitting = m_BurstDue = loop;
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    const float dt = Time::Delta();
    // Dividing slows a particle without turning it back, however long the frame: drag 2 over 0.5
    // seconds keeps half the speed.
    const float kept = 1 / (1 + drag * dt);
    for (Particle& particle : m_Particles) {
        particle.age += dt;
        particle.velocity = (particle.velocity + gravity * dt) * kept;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    if (hitLayers != 0) ReportHits();
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_Emitting) EmitDue(dt);
}

void ParticleSystem::ReportHits() {
    const Affine space = worldSpace ? Affine{} : Self().WorldMatrix();
    // This is 1 for world-space particles, whose size took the object's scale in Emit.
    const float scale = std::sqrt(std::abs(space.Determinant()));
    // A listener may clear the particles.
    for (size_t i = 0; i < m_Particles.size(); ++i) {
        Particle& particle = m_Particles[i];
        // About the solid middle of a glow.
        const float reach = particle.size * scale / 4;
        const Ref<Collider> hit = Physics::OverlapCircle({space.Point(particle.position), 0}, reach, hitLayers);
        if (!hit) continue;
        // Marked as expired before the listeners are told, since they may clear the list that this
        // reference points into. OnLateFrame then erases it in the same frame.
        particle.age = particle.lifetime;
        TellOfHit(Self(), hit->Self());
        TellOfHit(hit->Self(), Self());
    }
}

void ParticleSystem::Draw(Painter& painter, const Affine& world) {
    if (!sprite) return;
    // One unit wide with the pivot at the origin, so a particle's size is its width: a 64 by 32
    // sprite with a central pivot spans -0.5 to 0.5 by -0.25 to 0.25.
    const Bounds quad{-sprite.Pivot() / sprite.Size().x, (sprite.Size() - sprite.Pivot()) / sprite.Size().x};
    for (const Particle& particle : m_Particles) {
        const float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float turn = particle.rotation + (alignToVelocity ? HeadingOf({particle.velocity, 0}) : 0);
        const Vec2 up = UpTurnedBy(turn) * (particle.size * Sample(sizeOverLife, t, 1.0f));
        const Affine place{{up.y, -up.x}, up, particle.position};
        painter.Rect(sprite, worldSpace ? place : world * place, quad, color * Sample(colorOverLife, t, kWhite),
                     BlendOf(additive));
    }
}

const std::vector<Ref<ParticleSystem>>& ParticleGroup::Systems() {
    // The list is kept once something is found, so systems added later are not picked up.
    if (m_Systems.empty()) m_Systems = Self().GetComponentsInChildren<ParticleSystem>(true);
    return m_Systems;
}

void ParticleGroup::Play() {
    for (const Ref<ParticleSystem>& system : Systems()) system->Play();
}

void ParticleGroup::Stop() {
    for (const Ref<ParticleSystem>& system : Systems()) system->Stop();
}

void ParticleGroup::Clear() {
    for (const Ref<ParticleSystem>& system : Systems()) system->Clear();
}

bool ParticleGroup::IsPlaying() {
    return std::ranges::any_of(Systems(), [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); });
}

}  // namespace q7
