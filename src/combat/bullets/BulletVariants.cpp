/*
 * Adds looks and reuse handling to two kinds of bullet. The overrides that extend the base run it
 * first and then do their own part. One kind swaps its shape's sprite and scales its collider and
 * outline together, and the other shows a particle object while in flight and wipes its trails on
 * reset.
 */
#include "combat/bullets/BulletVariants.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Bullet_7::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("m_ShapeTexture2Ds", m_ShapeTexture2Ds);
    fields("m_ShapeParticleRenderer", m_ShapeParticleRenderer);
    fields("m_Particles", m_Particles);
    fields("m_CircleCollider", m_CircleCollider);
}

void Bullet_7::OnCreate() {
    Bullet::OnCreate();
    // Read before any scaling, because SetScaleSize multiplies this value and not the last result:
    // 2 and then 1.5 gives 1.5 times the radius, not 3.
    m_PrimeColliderRadius = m_CircleCollider->radius;
}

void Bullet_7::Reset() {
    Bullet::Reset();
    SetScaleSize(1);
}

void Bullet_7::SetBulletShape(BulletShape shape) {
    const auto index = static_cast<size_t>(shape);
    // A shape past the end of the list keeps the current sprite.
    if (index < m_ShapeTexture2Ds.size()) m_ShapeParticleRenderer->sprite = m_ShapeTexture2Ds[index];
}

void Bullet_7::SetScaleSize(float scale) {
    m_CircleCollider->radius = m_PrimeColliderRadius * scale;
    m_Particles->SetScale(scale);
}

void Bullet_9::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields("m_Particle", m_Particle);
    fields("m_Tails", m_Tails);
}

void Bullet_9::InitBullet(int damage, float speed, float maxSpeed, float minSpeed, float accel, BulletType type,
                          IngameType targetType, const std::string& spriteName, int side, int criticalChance) {
    Bullet::InitBullet(damage, speed, maxSpeed, minSpeed, accel, type, targetType, spriteName, side, criticalChance);
    m_Particle->SetActive(true);
}

void Bullet_9::Reset() {
    Bullet::Reset();
    m_Particle->SetActive(false);
    // Old trail points would otherwise join the last flight to the next one.
    for (const Ref<TrailRenderer>& tail : m_Tails) tail->Clear();
}

}  // namespace q7
