/// The quests screen: the daily quests with their streak bar on one tab, the achievements on the other.
#pragma once

#include <deque>

#include "menus/common/TabScreen.h"

namespace q7 {

class Animator;
class Button;
class UIDailyQuest;

class PopupQuest : public TabScreen {
public:
    static constexpr int kDailyTab = 1;
    static constexpr int kAchievementTab = 2;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnClose() override;

    void Setup(int tab);
    void ShowNotifyAchievement(bool shown) { m_NotifyAchievement->SetActive(shown); }

private:
    void OnOpenDailyQuest();
    void OnOpenAchievement() { ShowTab(kAchievementTab); }
    void ShowTab(int tab);
    void UpdateButtonState();
    void UpdateQuestProgress();
    void OnCheckProgressStep();
    Routine FillProgress();
    void ShowMilestones();

    Ref<SceneObject> m_PanelAchievement, m_PanelDailyQuest, m_NotifyAchievement, m_QuestProgress;
    Ref<Button> m_ButtonAchievement, m_ButtonDailyQuest, m_ButtonBack;
    std::vector<Ref<UIDailyQuest>> m_UIDailyQuests;
    std::vector<Ref<Animator>> m_CompletedMarks;
    std::vector<Ref<SceneObject>> m_Milestones;

    int m_CurrentState = kDailyTab;
    /// The number of claims that the bar shows, and the payouts of those that it has yet to climb to.
    int m_CurrentProgressStep = 0;
    std::deque<Callback> m_StepsToFill;
    TaskId m_Fill = TaskId::None;
};

}  // namespace q7
