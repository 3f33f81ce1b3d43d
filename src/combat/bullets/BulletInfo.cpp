/*
 * Fills a bullet record in three steps. init has to come before init2, because it resets the
 * percentage and the spin and shake flags that init2 sets; init3 touches none of the fields of the
 * other two.
 */
#include "combat/bullets/BulletInfo.h"

#include <utility>

namespace q7 {

void BulletInfo::init(std::string name, std::string spriteName, float maxSpeed, float minSpeed, float speed,
                      float accel, float accelTurn, int fullDamage, float critical) {
    bulletName = std::move(name);
    bulletSpriteName = std::move(spriteName);
    bulletMaxSpeed = maxSpeed;
    bulletMinSpeed = minSpeed;
    bulletSpeed = speed;
    bulletAccel = accel;
    bulletAccelTurn = accelTurn;
    damage = fullDamage;
    criticalChance = critical;
    percentage = 1;
    isRotate = isShakeCam = isAoeExplosion = false;
}

// `share` is stored in any case but counts only with `dividesDamage`: GetDamage then turns 15
// damage at 25 percent into 3, dropping the fraction.
void BulletInfo::init2(std::string endEffect, bool rotates, bool shakesCamera, bool followsCamera, bool dividesDamage,
                       int share) {
    endEffectName = std::move(endEffect);
    isRotate = rotates;
    isShakeCam = shakesCamera;
    isFollowingCamera = followsCamera;
    isDivideDamage = dividesDamage;
    percentage = share;
}

void BulletInfo::init3(BulletExplosionColor color, BulletType type, IngameType target, std::shared_ptr<BuffInfo> buff,
                       int side) {
    explosionColor = color;
    bulletType = type;
    enemyTarget = target;
    buffInfo = std::move(buff);
    bulletSide = side;
}

}  // namespace q7
