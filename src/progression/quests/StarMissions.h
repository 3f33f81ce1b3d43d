/// The missions of a single game.
#pragma once

#include "progression/quests/Quest.h"

namespace q7 {

/// The first star: win the level.
class PassedQuest : public Quest {
public:
    PassedQuest() { targetID = MissionTargetID::PASSED_LEVEL; }
    void onNotify(MissionTargetID target, const std::string& info) override;
    bool IsCompleted() const override { return isSuccess; }
};

/// The second star: destroy every enemy of the level.
class DestroyAllQuest : public Quest {
public:
    DestroyAllQuest() { targetID = MissionTargetID::DESTROY_ALL; }
    void Setup(int enemies);
    void onNotify(MissionTargetID target, const std::string& info) override;
    void OnCollect(int amount) override;
    int GetProgressPercent() const { return targetNumber == 0 ? 0 : collected * 100 / targetNumber; }
};

/// The third star, held until the ship is first hit.
class UnDamagedQuest : public Quest {
public:
    UnDamagedQuest();
    void onNotify(MissionTargetID target, const std::string& info) override;
    bool IsCompleted() const override { return isSuccess; }
};

/// A number of kills in one endless run or duel. No mode sets it at present.
class EndlessKillQuest : public Quest {
public:
    EndlessKillQuest();
    void onNotify(MissionTargetID target, const std::string& info) override;
    bool IsCompleted() const override { return isSuccess; }
};

}  // namespace q7
