/// The fifteen kinds of daily and main quest: what each counts, and how its target grows as a main quest.
#pragma once

#include <memory>

#include "progression/quests/BaseQuest.h"

namespace q7 {

/// A quest of that kind without a target or a reward. An unknown kind gives a plain BaseQuest.
std::shared_ptr<BaseQuest> MakeQuest(int kind, int rank);
/// Saves hold plain records; this gives the same values in the class of their kind.
std::shared_ptr<BaseQuest> RetypeQuest(const BaseQuest& record);

class Quest_DestroyEnemy : public BaseQuest {
public:
    int GetTargetByLevel(int mainQuestLevel) const override;
};

class Quest_DestroyBoss : public BaseQuest {
public:
    int GetTargetByLevel(int mainQuestLevel) const override;
};

/// Wins of the levels from `subParameters[0]` to `subParameters[1]`.
class Quest_WinLevel : public BaseQuest {
public:
    std::string GetDescription() const override;

protected:
    void Count(const std::string& info) override;
};

/// Uses of the pre-booster type `subParameters[0]`.
class Quest_UseBooster : public BaseQuest {
public:
    int GetTargetByLevel(int mainQuestLevel) const override;
    std::optional<Item> GetRequiredItem() const override;

protected:
    void Count(const std::string& info) override;
};

class Quest_UseSuperBooster : public Quest_UseBooster {
public:
    std::optional<Item> GetRequiredItem() const override;
};

class Quest_PlayEndlessMode : public BaseQuest {};

/// The best single run counts, and may show more than the target.
class Quest_ReachDestroyedEnemyEndlessMode : public BaseQuest {
public:
    int GetTargetByLevel(int mainQuestLevel) const override;

protected:
    void Count(const std::string& info) override;
};

class UpgradeQuest : public BaseQuest {
protected:
    void Count(const std::string& /*info*/) override { OnCollect(1); }
};
class Quest_UpgradeMainShip : public UpgradeQuest {};
class Quest_UpgradeTinyShip : public UpgradeQuest {};
class Quest_UpgradePowerCore : public UpgradeQuest {};

class Quest_DestroyMediumEnemy : public BaseQuest {
public:
    int GetTargetByLevel(int mainQuestLevel) const override;
};

class Quest_DestroyTowerEnemy : public Quest_DestroyMediumEnemy {};

class Quest_DestroySmallEnemy : public BaseQuest {
public:
    int GetTargetByLevel(int mainQuestLevel) const override;
};

/// Passing the next campaign level. Its state is read from the profile, not counted.
class Quest_PassOneLevel : public BaseQuest {
public:
    int GetTargetByLevel(int mainQuestLevel) const override;
    bool IsCompleted() const override;
    float GetProgress() const override { return IsCompleted() ? 1 : 0; }
    std::string GetProgressString() const override { return IsCompleted() ? "1/1" : "0/1"; }

protected:
    void Count(const std::string& info) override;
};

class Quest_PvPPlayTime : public BaseQuest {
public:
    int GetTargetByLevel(int mainQuestLevel) const override;
};

}  // namespace q7
