#pragma once

#include <memory>
#include <string>

#include "combat/bullets/BulletKinds.h"
#include "data/ActorKinds.h"
#include "engine/base/Math.h"

namespace q7 {

class BuffInfo;

/// What a weapon's bullets are like. The weapon, its pattern and the bullets in flight share one record, so it
/// outlives a weapon that is destroyed under them.
struct BulletInfo {
    void init(std::string name, std::string spriteName, float maxSpeed, float minSpeed, float speed, float accel,
              float accelTurn, int fullDamage, float critical);
    void init2(std::string endEffect, bool rotates, bool shakesCamera, bool followsCamera, bool dividesDamage,
               int share);
    void init3(BulletExplosionColor color, BulletType type, IngameType target, std::shared_ptr<BuffInfo> buff,
               int side);

    /// Each bullet deals this many percent of the damage.
    void SetDivideDamage(int share) {
        isDivideDamage = true;
        percentage = share;
    }
    void SetDivideDamage(bool divides) { isDivideDamage = divides; }
    int GetDamage() const { return isDivideDamage ? damage * percentage / 100 : damage; }
    float GetAoeDamage() const { return aoeDamage; }

    std::string bulletName;  ///< The pool to take bullets from.
    float bulletMaxSpeed = 0;
    float bulletMinSpeed = 0;
    float bulletSpeed = 0;
    float bulletAccel = 0;
    float bulletAccelTurn = 0;
    int damage = 0;
    int percentage = 0;
    float criticalChance = 0;
    float explodeTime = 2;
    float aoeDamage = 0;  ///< Percent of the bullet's damage.
    int bulletSide = 0;
    bool isRotate = false;
    bool isShakeCam = false;
    bool isDivideDamage = false;
    bool isFollowingCamera = false;
    bool isAoeExplosion = false;
    std::string endEffectName;
    std::string bulletSpriteName;
    BulletExplosionColor explosionColor = BulletExplosionColor::NORMAL;
    BulletType bulletType = BulletType::STRAIGHT;
    BulletShape bulletShape = BulletShape::CIRCLE;
    IngameType enemyTarget = IngameType::ALLIANCE;
    std::shared_ptr<BuffInfo> buffInfo;
    Color glowColor;
};

}  // namespace q7
