/*
 * Supplies what a single step of a volley launches for several boss guns. The base class calls
 * Launch once per step and handles the count, the waits and the end of the shot, so the code here
 * picks an origin and a heading and mostly passes them to Straight or Turning. Those helpers do
 * not report the bullet, so each Launch calls OnBulletAppear itself.
 */
#include "bosses/patterns/ClassicPatterns.h"

#include "combat/bullets/BulletVariants.h"
#include "combat/ship/Fighter.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Fields.h"

namespace q7 {

void SPBoss2BigSideShoot::Launch(int /*step*/) {
    const Vec3 direction = GetFireDirection();
    float index = 0;
    for (const Ref<SceneObject>& muzzle : m_GunPos) {
        // The random lead grows with the muzzle's index and the frame time. The first muzzle gets
        // 0; the third, at 60 frames a second, gets up to 4 * 2 / 60, about 0.13 of the
        // direction's length.
        const Vec3 from = muzzle->Position() + direction * (Random::Range(0.0f, 4.0f) * index++ * Time::Delta());
        Straight(from, from + direction);
        OnBulletAppear();
    }
}

void SPBoss3MissileShoot::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("m_RangeRotate", m_RangeRotate);
}

void SPBoss3MissileShoot::Launch(int /*step*/) {
    Vec3 from = GetGunPos();
    from.x += Scatter(0.3f);
    // The empty Homing has until at 0, so Turning requests no steering and the missile only veers
    // sideways.
    Turning(from, kDown, kRight * Scatter(m_RangeRotate), {});
    OnBulletAppear();
}

void SPBoss5MiniSideGunShoot::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("m_RotatingHalfChasingSpeed", m_RotatingHalfChasingSpeed);
}

void SPBoss5MiniSideGunShoot::Launch(int /*step*/) {
    // This does not go through Take, so m_PoolOverride and m_CopiesCameraFlag have no effect here.
    const Ref<Bullet> bullet = SpawnBullet(GetGunPos(), _BulletScale);
    bullet->Self().SetRotation(HeadingOf(GetGunPos() - Position()));
    bullet->FireHalfChaseTarget(GameManager::Instance()->GetFighter(), m_RotatingHalfChasingSpeed);
    OnBulletAppear();
}

void SPBoss5BigCenterGunShoot::Launch(int /*step*/) {
    constexpr float kSize = 2;
    Bullet& bullet = Straight(GetGunPos(), GetGunPos() + GetFireDirection());
    bullet.SetSize(kSize);
    bullet.SetColliderSize(kSize);
    if (auto* heavy = dynamic_cast<Bullet_7*>(&bullet)) heavy->SetScaleSize(kSize);
    OnBulletAppear();
}

void SPBoss5BigCenterGunShoot2::Launch(int step) {
    if (step == 0) m_FirstAngle = Random::Range(0.0f, 360.0f);
    const int arm = step % 4;
    const int cross = step / 4;
    // Step 6 is arm 2 of cross 1, so it points 2 * 90 + 1 * 5 = 185 degrees past the angle drawn
    // at step 0, which holds for the whole volley.
    const Vec3 direction = DirectionOf(m_FirstAngle + static_cast<float>(arm * 90 + cross * 5));
    // FollowCamera comes after Take has applied the record's flag, so this value is the later one.
    Straight(Position() + direction, Position() + 2.0f * direction).FollowCamera(true);
    OnBulletAppear();
}

void SPBoss5MiniGunShoot::Launch(int /*step*/) {
    Straight(GetGunPos(), GetGunPos() + GetFireDirection());
    OnBulletAppear();
}

}  // namespace q7
