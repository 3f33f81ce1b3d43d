/// Loads a campaign level's three star missions when the game starts, and settles them when it ends.
#pragma once

#include "progression/quests/StarMissions.h"

namespace q7 {

class QuestManager : public Subject {
public:
    void LoadQuestByLevel();
    /// 0 when the mission was earned in this game, 1 when it is completed and was earned before, else -1.
    int IsJustFinished(MissionTargetID mission) const;
    /// After a win, stores the new stars and pays their gold.
    void UpdateQuestProgress(bool isWin);

    std::vector<Quest*> m_QuestList;
    PassedQuest m_PassedQuest;
    DestroyAllQuest m_DestroyAllQuest;
    UnDamagedQuest m_UnDamageQuest;
    EndlessKillQuest m_EndlessKillQuest;

private:
    void LoadCampaignQuest();
    void LoadEndlessQuest();
};

}  // namespace q7
