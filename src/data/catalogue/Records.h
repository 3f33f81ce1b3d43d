#pragma once

// The small rows of the catalogue.

#include <array>
#include <string>

#include "data/GameModes.h"
#include "data/MissionTargetID.h"

namespace q7 {

/// The base values of one upgrade level.
class PowerInfo {
public:
    PowerInfo(int level, int main, int sub, int health) : id(level), mainDamage(main), subDamage(sub), hp(health) {}

    int ID() const { return id; }
    int MainDamage() const { return mainDamage; }
    int SubDamage() const { return subDamage; }
    int HP() const { return hp; }

private:
    int id;
    int mainDamage;
    int subDamage;
    int hp;
};

/// The ship levels recommended for a campaign level. Reaching one of the two is enough.
struct LevelCondition {
    bool IsGoodToPlay(int mainLevel, int subLevel) const {
        return mainLevel >= mainShipLevel || subLevel >= subShipLevel;
    }

    int level = 0;
    int mainShipLevel = 0;
    int subShipLevel = 0;
};

/// The gold for a level's three star missions, each indexed by GameMode.
struct MissionReward {
    int GetReward(MissionTargetID mission, GameMode mode) const;

    int id = 0;
    std::array<int, 3> passedLevelReward{};
    std::array<int, 3> clearEnemyReward{};
    std::array<int, 3> undamagedReward{};
};

struct PetInfo {
    std::string GetName() const;

    int id = 0;
    int name = 0;  ///< A text id.
    int weaponID = 0;
    float power = 0;
    float ability1 = 0;
    float ability2 = 0;
    float price = 0;
};

struct AchievementInfo {
    std::string GetDesFormat() const;

    int id = 0;
    int desFormatTextID = 0;
};

struct MachineRankConfig {
    int id = 0;
    std::string name;
    int changedValue = 0;  ///< Percent added to a part's power at this rank.
    int targetPiece = 0;   ///< Pieces needed to reach it.
};

}  // namespace q7
