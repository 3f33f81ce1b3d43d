/*
 * Holds what the patterns share: the aim, the angle arithmetic and the making of bullets.
 * SpawnBullet takes a bullet from its pool and passes it through the virtual ConfigBullet;
 * FireToward then adds the flight and the appear event. The bullet record and the weapon must be
 * set before a shot, since both are used without a test.
 */
#include "combat/patterns/ShootPattern.h"

#include "combat/weapons/MainPart.h"
#include "core/entities/AIController.h"
#include "core/framework/Utilss.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Volley.h"

namespace q7 {

void ShootPattern::Describe(Fields& fields) {
    fields("m_FireRate", m_FireRate);
}

void ShootPattern::ConfigBullet(Ref<Bullet> bullet) {
    const BulletInfo& info = *m_BulletInfo;
    bullet->SetBulletInfo(m_BulletInfo);
    // GetDamage also writes the weapon's damage into the record, so the area damage below is read
    // after that refresh.
    bullet->InitBullet(GetDamage(), info.bulletSpeed, info.bulletMaxSpeed, info.bulletMinSpeed, info.bulletAccel,
                       info.bulletType, info.enemyTarget, info.bulletSpriteName, 0,
                       static_cast<int>(info.criticalChance));
    bullet->ApplyLooks(info);
    bullet->SetShakeCamBullet(info.isShakeCam);
    bullet->SetAoeDamage(info.GetAoeDamage());
    bullet->SetImpactCallback(m_BulletImpactCallback);
}

Vec3 ShootPattern::GetFireDirection() {
    // Once SetFixedFireDirection has been called, the fixed direction holds for later shots too,
    // until the flag is cleared.
    return IsFixFireDirection ? m_FixedFireDirection : m_WeaponInterface->GetFireDirection();
}

// The special and impact callbacks are not events and stay set.
void ShootPattern::ClearAllEvent() {
    onShotDoneCallback.Clear();
    onStartShootCallback.Clear();
    onBulletAppearCallback.Clear();
}

void ShootPattern::SetFixedFireDirection(Vec3 direction) {
    m_FixedFireDirection = direction;
    IsFixFireDirection = true;
}

int ShootPattern::GetDamage() {
    m_BulletInfo->damage = m_WeaponInterface->GetDamage();
    return m_BulletInfo->GetDamage();
}

Ref<MainPart> ShootPattern::GetWeapon() const {
    return m_WeaponInterface.As<MainPart>();
}

Ref<Bullet> ShootPattern::SpawnBullet(Vec3 position, Vec3 scale) {
    return SpawnBullet(m_BulletInfo->bulletName, position, scale);
}

Ref<Bullet> ShootPattern::SpawnBullet(const std::string& pool, Vec3 position, Vec3 scale) {
    const Ref<Bullet> bullet = Bullet::Take(pool, position);
    if (!bullet) return nullptr;
    bullet->Self().SetLocalScale(scale);
    ConfigBullet(bullet);
    return bullet;
}

Ref<Bullet> ShootPattern::FireToward(Vec3 from, Vec3 target, Vec3 scale) {
    const Ref<Bullet> bullet = SpawnBullet(from, scale);
    // Without a bullet no appear event is raised, and the empty result tells the caller's loop to
    // stop.
    if (!bullet) return nullptr;
    bullet->FireTowardTarget(target);
    OnBulletAppear();
    return bullet;
}

Ref<Bullet> ShootPattern::WithCameraFlag(Ref<Bullet> bullet) const {
    if (bullet) bullet->FollowCamera(m_BulletInfo->isFollowingCamera);
    return bullet;
}

float ShootPattern::AngleOf(Vec3 direction) {
    return Utilss::AngleBetweenVectors(kUp, direction);
}

float ShootPattern::WayAngle(int way, int ways, float center, float spacing) {
    // An even line has no middle way, so its base moves back half a spacing: 4 ways, 10 apart
    // around 180, count from 175, while 5 ways count from 180.
    return Volley::ShiftedAngle(way, ways % 2 == 0 ? center - spacing / 2 : center, spacing);
}

float ShootPattern::FanOffset(int index, int count, float spread) {
    // Three bullets over 20 degrees get -10, 0 and 10. The test keeps a single bullet from
    // dividing by zero.
    return count > 1 ? spread / static_cast<float>(count - 1) * static_cast<float>(index) - spread / 2 : 0;
}

Vec3 ShootPattern::PlayerPosition() {
    return AIController::GetPlayerPosition();
}

}  // namespace q7
