#pragma once

#include <string>
#include <vector>

#include "data/ActorKinds.h"

namespace q7 {

/// A row of "Data/Fighter", "Data/SubFighter" or "Data/Enemy".
struct CharacterInfo {
    void init(int recordID, std::string label, int baseHP, int hpPerLevel, std::string art, CharacterSize bodySize,
              bool showHP);
    void initMovement(float baseSpeed, float baseAcceleration, float speedCap);
    void initRate(float onDeath, float onDamage, int gold);
    void initWeapon(std::vector<int> weaponIDs);
    void initText(int nameID, int descriptionID);
    void initCharacterType(EnemyType type) { characterType = type; }

    std::string GetName() const;
    std::string GetDescription() const;
    /// The body scale of its size.
    float GetSize() const;

    int id = 0;
    std::string name;  ///< The designer's label; players see GetName().
    int hp = 0;        ///< At level 0.
    int increaseHP = 0;
    int value2 = 0;
    int increaseValue2 = 0;
    int goldEarn = 0;
    float powerRate = 0;  ///< Weight in the power score.
    float speed = 0;
    float acceleration = 0;
    float maxSpeed = 0;
    float deadDropRate = 0;
    float damagedDropRate = 0;
    std::string assetName;
    bool isChangeImage = false;  ///< The art varies with the level.
    bool isShowHP = false;
    bool isRotateBody = false;
    CharacterSize size = CharacterSize::SMALL;
    int descriptionTextID = 0;
    int nameTextID = 0;
    EnemyType characterType = EnemyType::SMALL;
    std::vector<int> weapons;  ///< Ids of "Data/Main".
};

}  // namespace q7
