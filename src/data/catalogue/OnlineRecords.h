#pragma once

// Shapes of the records that a game server would exchange. The game ships without one, so nothing fills them.

#include <string>
#include <vector>

namespace q7 {

struct QuestInfo {
    int id = 0;
    std::string desFormat;
    int startTarget = 0;
    int increaseTarget = 0;
    int startRank = 0;
    int maxRank = 0;
    int desFormatTextID = 0;
};

struct BossInfor {
    int id = 0;
    bool isRoomAvailable = false;
    std::string mEventName;
    std::string mBossName;
    int mBossLevel = 0;
    double mBossMaxHP = 0;
    std::string mStartDate;
    std::string mEndDate;
    bool isDead = false;
};

struct CodeInfo {
    std::string name;
    std::string code;
};

struct ChestData {
    int chest = 0;
    int map = 0;
};

struct LevelData {
    int score = 0;
    int star = 0;
};

struct UserData {
    std::string fbid;
    std::string fbName;
    std::string email;
    std::vector<LevelData> levels;
    std::vector<ChestData> chests;
    std::vector<std::string> invites;
};

struct UserDataFlatten {
    std::string fbid;
    int score = 0;
    int star = 0;
};

}  // namespace q7
