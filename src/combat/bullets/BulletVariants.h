/// Bullets that differ from the plain one only in their looks.
#pragma once

#include <vector>

#include "combat/bullets/Bullet.h"
#include "engine/render/Sprite.h"

namespace q7 {

class CircleCollider;
class ParticleGroup;
class TrailRenderer;

class Bullet_1 : public Bullet {};

class Bullet_5 : public Bullet {};

/// A heavy shot inside a pulsing outline.
class Bullet_7 : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Reset() override;
    void SetBulletShape(BulletShape shape) override;

    /// Scales the collider and the outline.
    void SetScaleSize(float scale);

private:
    std::vector<Sprite> m_ShapeTexture2Ds;
    Ref<ParticleSystem> m_ShapeParticleRenderer;
    Ref<ParticleGroup> m_Particles;
    Ref<CircleCollider> m_CircleCollider;
    float m_PrimeColliderRadius = 0;
};

/// Main ship 1's special shot, which draws trails.
class Bullet_9 : public Bullet {
public:
    void Describe(Fields& fields) override;
    void Reset() override;
    void InitBullet(int damage, float speed, float maxSpeed, float minSpeed, float accel, BulletType type,
                    IngameType targetType, const std::string& spriteName, int side, int criticalChance) override;

private:
    Ref<SceneObject> m_Particle;
    std::vector<Ref<TrailRenderer>> m_Tails;
};

}  // namespace q7
