/// A goal with a counter and a reward: the base of the star missions and of the daily and main quests.
#pragma once

#include <string>
#include <vector>

#include "data/ItemPackage.h"
#include "progression/Subject.h"

namespace q7 {

class Quest : public Observer {
public:
    virtual void OnCollect(int amount);
    virtual void Accept(const ItemPackage& reward) { rewards = reward; }
    virtual void Claim() { isClaimed = true; }
    virtual std::string GetDescription() const { return "Default Description"; }
    virtual int GetRewardAmount() const { return rewards.GetAmount(); }
    virtual std::string GetProgressString() const;
    /// Not capped at 1.
    virtual float GetProgress() const;
    virtual bool IsCompleted() const { return collected >= targetNumber; }
    virtual bool IsJustFinished() const { return isSuccess && !isSuccessLast; }
    void SetTarget(MissionTargetID target, int number);

    int id = 0;                      ///< The kind; 0 for star missions.
    int rank = 0;                    ///< A daily quest's difficulty from 1, a main quest's slot from 0.
    std::vector<int> subParameters;  ///< The booster type or the level range of the kinds that have one.
    std::string title;
    MissionTargetID targetID = MissionTargetID::PASSED_LEVEL;
    int targetNumber = 0;
    int collected = 0;
    int descriptionID = 0;
    bool isSuccess = false;
    bool isSuccessLast = false;  ///< As it was before this game, or when the player was last told.
    bool isClaimed = false;
    ItemPackage rewards;
    int subID = 0;  ///< The slot in the daily list.
    int level = 0;  ///< The main-quest level it was made for.
    bool isMainQuest = false;
};

}  // namespace q7
