/*
 * Prepares the star missions of a campaign level and settles them after the game. Loading
 * registers them as observers and notes in isSuccessLast which stars the player already holds;
 * during play they update isSuccess by themselves. UpdateQuestProgress compares the two to store
 * and pay only what is new, and is meant to run once per game, since it leaves isSuccessLast as it
 * was. In endless and duel games the list is empty, so there is nothing to settle.
 */
#include "progression/quests/QuestManager.h"

#include "battle/spawners/MapGroup.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"

namespace q7 {

void QuestManager::LoadQuestByLevel() {
    const PlayMode mode = Profile().GetCurrentPlayMode();
    if (mode == PlayMode::PM_CAMPAIGN) LoadCampaignQuest();
    if (mode == PlayMode::PM_ENDLESS || mode == PlayMode::PM_PVP) LoadEndlessQuest();
}

void QuestManager::LoadCampaignQuest() {
    clearObserver();
    // The order is the star's number: it has to match the entries of `held` here and the `mission`
    // index in UpdateQuestProgress.
    m_QuestList = {&m_PassedQuest, &m_DestroyAllQuest, &m_UnDamageQuest};
    const PlayerProfile& profile = Profile();
    const auto held = profile.GetStarProgressByLevelAndMode(profile.GetSelectedLevel(), profile.GetCurrentGameMode());
    for (size_t i = 0; i < m_QuestList.size(); ++i) {
        addObserver(*m_QuestList[i]);
        m_QuestList[i]->isSuccessLast = held[i] == 1;
    }

    m_PassedQuest.isSuccess = m_PassedQuest.isSuccessLast;
    // Starts as earned, because its notification can only take it away.
    m_UnDamageQuest.isSuccess = true;
    const Ref<MapGroup> level = GameManager::Instance()->m_MapGroup;
    // Setup clears the count of the last game but not isSuccessLast, so the line below can then
    // show a star already held as fully counted.
    m_DestroyAllQuest.Setup(level ? level->m_TotalEnemy : 0);
    if (m_DestroyAllQuest.isSuccessLast) m_DestroyAllQuest.OnCollect(m_DestroyAllQuest.targetNumber);
}

void QuestManager::LoadEndlessQuest() {
    clearObserver();
    m_QuestList.clear();
}

int QuestManager::IsJustFinished(MissionTargetID mission) const {
    // Goes through the members and not m_QuestList, which is empty outside the campaign.
    for (const Quest* quest :
         std::initializer_list<const Quest*>{&m_PassedQuest, &m_DestroyAllQuest, &m_UnDamageQuest}) {
        if (quest->targetID != mission) continue;
        if (quest->IsJustFinished()) return 0;
        return quest->IsCompleted() ? 1 : -1;
    }
    return -1;
}

void QuestManager::UpdateQuestProgress(bool isWin) {
    PlayerProfile& profile = Profile();
    const int level = profile.GetSelectedLevel();
    const GameMode mode = profile.GetCurrentGameMode();
    if (isWin) {
        int mission = 0;
        for (const Quest* quest : m_QuestList) {
            // A star already held is skipped, so a worse replay cannot take it away.
            if (!quest->isSuccessLast) profile.SetStar(mission, quest->IsCompleted(), level, mode);
            ++mission;
        }
    }
    // Sent after the stars are stored, so the total includes the new ones, and sent after a loss
    // too.
    GameManager::Instance()->SubmitScores(profile.GetTotalStar());
    if (!isWin) return;
    for (const Quest* quest : m_QuestList) {
        if (!quest->IsJustFinished()) continue;
        ProfileManager::Instance()->AddGold(Catalogue().GetMissionReward(level, mode, quest->targetID),
                                            CURRENCY_CHANNEL::CAMPAIGN_MISSION);
    }
}

}  // namespace q7
