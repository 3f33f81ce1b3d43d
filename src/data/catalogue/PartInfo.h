#pragma once

#include <string>

#include "data/ActorKinds.h"

namespace q7 {

/// A weapon ("Data/Main"), sub-ship part ("Data/Sub") or core power ("Data/Shield"). Each `increase...` is per level.
struct PartInfo {
    void Init(int partID, std::string label, float first = 0, float firstGrowth = 0, float second = 0,
              float secondGrowth = 0);
    void InitName(std::string bulletTemplate, std::string bulletArt, std::string partArt);
    void InitText(int nameTextID, int descriptionTextID);
    void SetSkill(int skill) { skillID = skill; }

    std::string GetName() const;
    std::string GetDescription() const;
    /// Seconds between shots. `floor` binds enemies only; everyone else may go down to 0.01.
    float GetAttackSpeedByLevel(int level, IngameType owner, float floor) const;
    /// Only enemies take their bullet count from the table; it is 0 for everyone else.
    int GetBulletAmountByLevel(int level, IngameType owner) const;
    int GetIncreaseBulletAmount() const { return static_cast<int>(bulletIncreaseAmount); }
    int GetSkillID() const { return skillID; }

    int id = 0;
    std::string name;  ///< The designer's label.
    int subFighterID = 0;
    int damage = 0;
    float increaseDamage = 0;
    int bulletAmount = 0;  ///< At level 1.
    float bulletIncreaseAmount = 0;
    int deadDropRate = 0;
    int damagedDropRate = 0;
    int goldEarn = 0;
    int shootType = 0;
    int descriptionID = 0;
    int nameID = 0;
    int skillID = -1;
    float powerRate = 0;  ///< A core power's weight in the power score.
    float value1 = 0;
    float increaseValue1 = 0;
    float value2 = 0;
    float increaseValue2 = 0;
    float value3 = 0;
    float increaseValue3 = 0;
    float bulletSpeed = 0;
    float bulletIncreaseSpeed = 0;
    float bulletMaxSpeed = 0;
    float bulletMinSpeed = 0;
    float bulletAccelSpeed = 0;
    float attackSpeed = 0;          ///< Seconds between shots at level 0.
    float increaseAttackSpeed = 0;  ///< Taken off that interval.
    float bulletAccelTurn = 0;
    bool isRotateBullet = false;
    bool isShakeCamBullet = false;
    std::string assetName;
    std::string bulletName;  ///< The bullet's template.
    std::string bulletAssetName;
    std::string endEffectName;
};

}  // namespace q7
