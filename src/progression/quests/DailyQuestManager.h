/// The day's four quests, or five from VIP rank 6.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "progression/quests/BaseQuest.h"

namespace q7 {

class DailyQuestManager : public Subject, public Tracked {
public:
    static constexpr int kSlots = 5;

    DailyQuestManager();

    void CreateNewQuestList();
    /// Draws a new list when the day has changed, else takes up the saved one.
    void JudgeDailyQuest();
    void LoadDailyQuest();
    /// Adds the fifth quest once the player is entitled to it.
    void UpdateQuest();
    void ClaimDailyQuest(int slot);
    void SaveDailyQuestToUser() const;
    bool HasAnyQuestToClaim() const;
    /// The quests claimed today: the streak.
    int GetTotalCompletedQuest() const;
    static ItemPackage GetRewardsByDifficulty(int rank);

    std::vector<std::shared_ptr<BaseQuest>> m_CurrentDailyQuests;

private:
    void Clear();
    void Append(std::shared_ptr<BaseQuest> quest);
    void AppendNew(std::shared_ptr<BaseQuest> quest);
};

}  // namespace q7
