/// A levelled lifetime goal that watches one of the profile's counters and pays gems for each level.
/// Only the level, and whether the last one was claimed, are saved.
#pragma once

#include <span>
#include <string>

#include "progression/Subject.h"

namespace q7 {

struct AchievementInfo;

class Achievement : public Observer {
public:
    struct Tier {
        int target;
        int gems;
    };

    /// Takes up the state saved for this catalogue row.
    void init(const AchievementInfo& info);
    void onNotify(MissionTargetID target, const std::string& info) override;
    void claimReward() { isClaimed = true; }
    /// Moves on to the next level; the last one stays claimed.
    void onUpLevel();

    float getProgress() const;
    std::string getProgressString() const;
    std::string GetTitle() const;
    std::string getDescription() const { return GetTitle(); }
    bool IsCompleted();
    /// Whether the last level has been claimed; if so, this also records it in the profile.
    bool IsCompletedAll();

    const AchievementInfo* achievementInfo = nullptr;
    int id = 0;
    int collected = 0;
    int targetNum = 0;
    int level = 0;  ///< From 0.
    int maxLevel = 0;
    int reward = 0;
    bool isClaimed = false;
    MissionTargetID targetID;

protected:
    Achievement(MissionTargetID target, std::span<const Tier> tiers);
    virtual int ReadCounter() const = 0;
    /// Sets the target and reward of the current level.
    virtual void UpdateAchievementInfo();

private:
    void onCollect();

    std::span<const Tier> m_Tiers;
};

}  // namespace q7
