/// A daily or main quest. It is saved in the profile, and writes itself back there whenever it advances.
#pragma once

#include <memory>
#include <optional>

#include "progression/quests/Quest.h"

namespace q7 {

/// The `id` of each kind of daily and main quest. The numbers are saved.
namespace QuestKind {
enum : int {
    DestroyEnemy = 1,
    DestroyBoss,
    WinLevel,
    UseBooster,
    UseSuperBooster,
    PlayEndlessMode,
    ReachDestroyedEnemyEndlessMode,
    UpgradeMainShip,
    UpgradeTinyShip,
    UpgradePowerCore,
    DestroyMediumEnemy,
    DestroySmallEnemy,
    PassOneLevel,
    PvPPlayTime,
    DestroyTowerEnemy,
};
}

class BaseQuest : public Quest, public std::enable_shared_from_this<BaseQuest> {
public:
    enum class Status { Open, Completed, Claimed };

    /// Adds the info, read as a number.
    void onNotify(MissionTargetID target, const std::string& info) override;
    void OnCollect(int amount) override;
    void Claim() override;
    std::string GetDescription() const override;
    int GetRewardAmount() const override;
    void GenerateMainQuestByLevel(int mainQuestLevel);
    /// The target of this kind and rank at a main-quest level.
    virtual int GetTargetByLevel(int /*mainQuestLevel*/) const { return targetNumber; }

    Status GetStatus() const;
    /// The booster that the quest asks for, if it does.
    virtual std::optional<Item> GetRequiredItem() const { return std::nullopt; }
    void SetBonusPercent(int percent) { bonusPercent = percent; }
    int GetBonusPercent() const { return bonusPercent; }

    int inUserID = 0;  ///< Its place in the profile's list.

protected:
    /// What a notification with the quest's target id does.
    virtual void Count(const std::string& info);
    /// Announces a finished main quest, and stores the quest.
    void OnAdvanced();

private:
    void WriteBack();

    int bonusPercent = 0;
};

}  // namespace q7
