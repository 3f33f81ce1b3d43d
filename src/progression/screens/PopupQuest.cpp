/*
 * Runs the two tabs of the quests screen and the streak bar, which climbs one step for each
 * claimed daily quest. A claim event queues one payout for each new step, and FillProgress works
 * through the queue, paying a step when the bar reaches it. UpdateQuestProgress cuts this short:
 * it pays whatever is queued and jumps to the real count. The shown step plus the queue length is
 * the number of claims already handled.
 */
#include "progression/screens/PopupQuest.h"

#include "engine/animation/Animator.h"
#include "progression/ScreenTools.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/claims/Payouts.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/screens/UIDailyQuest.h"

namespace q7 {
namespace {

constexpr float kFillSeconds = 0.5f;

/// By the number of quests claimed today.
struct StreakStep {
    float fill;
    // A running total, whereas the box counts below are what this step alone pays: {0.575f, 2, 2,
    // 0} means two milestones reached so far and two normal boxes now.
    int milestones;
    int normalBoxes;
    int epicBoxes;
};
constexpr StreakStep kStreak[] = {{0, 0, 0, 0},    {0.125f, 0, 0, 0}, {0.25f, 1, 1, 0},
                                  {0.4f, 1, 0, 0}, {0.575f, 2, 2, 0}, {1, 3, 0, 1}};
// The claim count is used as an index from 0 to kSlots, so the table needs one row more than there
// are slots.
static_assert(std::size(kStreak) == DailyQuestManager::kSlots + 1);

DailyQuestManager& DailyQuests() {
    return *ProfileManager::Instance()->m_DailyQuestManager;
}

// Pays the boxes of a single step: step 2 gives one normal box, step 3 nothing and step 5 one epic
// box.
void GetRewardFromStreak(int claims) {
    Profile().AddStorageNormalBox(kStreak[claims].normalBoxes);
    Profile().AddStorageEpicBox(kStreak[claims].epicBoxes);
}

}  // namespace

void PopupQuest::Describe(Fields& fields) {
    TabScreen::Describe(fields);
    fields("m_PanelAchievement", m_PanelAchievement);
    fields("m_PanelDailyQuest", m_PanelDailyQuest);
    fields("m_NotifyAchievement", m_NotifyAchievement);
    fields("m_QuestProgress", m_QuestProgress);
    fields("m_ButtonAchievement", m_ButtonAchievement);
    fields("m_ButtonDailyQuest", m_ButtonDailyQuest);
    fields("m_ButtonBack", m_ButtonBack);
    fields("m_UIDailyQuests", m_UIDailyQuests);
    fields("m_CompletedMarks", m_CompletedMarks);
    fields("m_Milestones", m_Milestones);
    // The name Setup is bound to OnOpenDailyQuest here, not to Setup(int).
    fields.Method("Setup", this, &PopupQuest::OnOpenDailyQuest);
}

void PopupQuest::OnCreate() {
    TabScreen::OnCreate();
    m_ButtonAchievement->clicked.Add({this, &PopupQuest::OnOpenAchievement});
    m_ButtonDailyQuest->clicked.Add({this, &PopupQuest::OnOpenDailyQuest});
    EventManager::StartListening("OnCheckDailyQuestProgress", {this, &PopupQuest::OnCheckProgressStep});
    EventManager::StartListening("UpdateDailyQuest", {this, &PopupQuest::OnOpenDailyQuest});
}

void PopupQuest::OnFirstFrame() {
    BindBackButton(m_ButtonBack);
}

void PopupQuest::OnFrame() {
    ShowNotifyAchievement(ProfileManager::Instance()->m_AchievementManager->AnyToClaim());
    // Tested each frame, so a reset that falls due while the screen is open replaces the quests at
    // once; it also brings the daily tab to the front.
    if (!Profile().IsGoodToResetDailyQuest()) return;
    DailyQuests().JudgeDailyQuest();
    OnOpenDailyQuest();
}

void PopupQuest::OnEnable() {
    TabScreen::OnEnable();
    UpdateQuestProgress();
}

void PopupQuest::OnClose() {
    EventManager::TriggerEvent("OnUpdateAchievementHelper");
    TabScreen::OnClose();
}

void PopupQuest::Setup(int tab) {
    EventManager::TriggerEvent("HideCrossAds");
    if (tab == kDailyTab) {
        OnOpenDailyQuest();
    } else {
        OnOpenAchievement();
    }
}

void PopupQuest::ShowTab(int tab) {
    m_CurrentState = tab;
    m_PanelDailyQuest->SetActive(tab == kDailyTab);
    m_PanelAchievement->SetActive(tab != kDailyTab);
    UpdateButtonState();
}

void PopupQuest::UpdateButtonState() {
    m_ButtonDailyQuest->interactable = m_CurrentState != kDailyTab;
    m_ButtonAchievement->interactable = m_CurrentState == kDailyTab;
}

void PopupQuest::OnOpenDailyQuest() {
    ShowTab(kDailyTab);
    const auto& quests = DailyQuests().m_CurrentDailyQuests;
    for (size_t i = 0; i < m_UIDailyQuests.size(); ++i) {
        if (i < quests.size()) {
            m_UIDailyQuests[i]->Setup(quests[i]);
        } else {
            m_UIDailyQuests[i]->SetLock();
        }
    }
    UpdateQuestProgress();
}

/// Shows the streak as it stands, cutting short any climb.
void PopupQuest::UpdateQuestProgress() {
    // The climb has to stop before its queue is emptied, or it would wake up and call front() on
    // an empty deque.
    StopTask(m_Fill);
    Tween::KillAll(m_QuestProgress);
    // The exchange empties the member before the first payout runs, so a payout that leads back
    // here cannot be made twice.
    for (const Callback& pay : std::exchange(m_StepsToFill, {})) pay();
    m_CurrentProgressStep = DailyQuests().GetTotalCompletedQuest();
    m_QuestProgress->SetLocalScale({kStreak[m_CurrentProgressStep].fill, 1, 1});
    ShowMilestones();
}

void PopupQuest::ShowMilestones() {
    const auto reached = static_cast<size_t>(kStreak[m_CurrentProgressStep].milestones);
    for (size_t i = 0; i < m_CompletedMarks.size(); ++i) {
        m_CompletedMarks[i]->SetActive(i < reached);
        m_Milestones.at(i)->SetActive(i < reached);
    }
}

void PopupQuest::OnCheckProgressStep() {
    const int claims = DailyQuests().GetTotalCompletedQuest();
    // Skips steps already shown or queued. With the bar at 1, one payout queued and 3 claims, it
    // starts at 1 + 1 + 1 = 3 and adds step 3 alone.
    for (int step = m_CurrentProgressStep + static_cast<int>(m_StepsToFill.size()) + 1; step <= claims; ++step) {
        m_StepsToFill.push_back(Payouts::Of(*this).Promise([step] { GetRewardFromStreak(step); }));
    }
    // A running climb picks up the new steps in its own loop; a second one would advance the same
    // counter and queue.
    if (!IsTaskRunning(m_Fill)) m_Fill = Start(FillProgress());
}

Routine PopupQuest::FillProgress() {
    while (!m_StepsToFill.empty()) {
        const int milestonesBefore = kStreak[m_CurrentProgressStep].milestones;
        const StreakStep next = kStreak[m_CurrentProgressStep + 1];
        Tween::ScaleX(m_QuestProgress, next.fill, kFillSeconds);
        co_await WaitSeconds(kFillSeconds);

        // The counter and the queue change with no co_await between them, so no other frame sees a
        // step counted twice or lost.
        ++m_CurrentProgressStep;
        m_StepsToFill.front()();
        m_StepsToFill.pop_front();
        ShowMilestones();
        if (next.milestones > milestonesBefore) {
            // The old total is the index of the new mark: going from 1 to 2 triggers mark 1.
            // ShowMilestones comes first because it activates that mark.
            m_CompletedMarks.at(static_cast<size_t>(milestonesBefore))->SetTrigger("Active");
        }
    }
}

}  // namespace q7
