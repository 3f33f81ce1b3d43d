/*
 * Fills and shows the main quests' rows during a game and on result popups. The panel fills its
 * rows from the profile, brings them in one after another, and answers three named events. A row
 * is busy from Show until its clip reports that it has slid out, and only a free row can announce
 * a finished quest. Setup must run before finished quests are checked, since it takes the list
 * that the check goes through.
 */
#include "battle/hud/QuestNotices.h"

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/framework/Yielders.h"
#include "core/widgets/UIProgressBar.h"
#include "data/profile/PlayerProfile.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/quests/BaseQuest.h"

namespace q7 {

namespace {

void ShowQuest(const BaseQuest& quest, Text& description, UIProgressBar& bar) {
    description.SetText(quest.GetDescription());
    bar.SetProgress(quest.GetProgress());
    bar.SetTextProgress(quest.GetProgressString());
}

}  // namespace

void UINotifiQuestIngame::Describe(Fields& fields) {
    fields("m_ImageQuestRequire", m_ImageQuestRequire);
    fields("m_ImageCompleted", m_ImageCompleted);
    fields("m_TextDescription", m_TextDescription);
    fields("m_UIProgressBar", m_UIProgressBar);
    fields.Method("OnDisappearAnimationCompleted", this, &UINotifiQuestIngame::OnDisappearAnimationCompleted);
}

void UINotifiQuestIngame::Setup(const BaseQuest& quest) {
    m_ImageCompleted->SetActive(quest.IsCompleted());
    const std::optional<Item> required = quest.GetRequiredItem();
    // A quest without a required item hides the picture, so a reused row cannot show the item of
    // its previous quest.
    m_ImageQuestRequire->SetActive(required.has_value());
    if (required) m_ImageQuestRequire->sprite = GameManager::Instance()->GetItemSpriteByID(*required);
    ShowQuest(quest, *m_TextDescription, *m_UIProgressBar);
}

void UINotifiQuestIngame::Show() {
    IsShowing = true;
    SetActive(true);
}

// Called by name from the row's clip. Until then IsShowing keeps the row from being given to
// another quest.
void UINotifiQuestIngame::OnDisappearAnimationCompleted() {
    IsShowing = false;
    SetActive(false);
}

void UIPanelNotificationIngame::Describe(Fields& fields) {
    fields("m_NotifiQuestIngames", m_NotifiQuestIngames);
}

void UIPanelNotificationIngame::OnCreate() {
    EventManager::StartListening("ShowNotifiQuest", {this, &UIPanelNotificationIngame::ShowOn});
    EventManager::StartListening("UpdateNotifiQuest", {this, &UIPanelNotificationIngame::UpdateQuest});
    EventManager::StartListening("QuestJustFinished", {this, &UIPanelNotificationIngame::CheckJustFinishedQuest});
}

void UIPanelNotificationIngame::Setup() {
    // Keeps shared ownership of the quests, so the check during the game works on these even if
    // the profile's list changes. UpdateQuest reads the profile's list instead.
    m_MainQuests = Profile().GetMainQuests();
    // Records what was complete at the start; CheckJustFinishedQuest sets the same mark after it
    // has handled a quest.
    for (const auto& quest : m_MainQuests) quest->isSuccessLast = quest->IsCompleted();
    UpdateQuest();
}

void UIPanelNotificationIngame::UpdateQuest() {
    const QuestList& quests = Profile().GetMainQuests();
    // Stops at the shorter list: with three quests and two rows, the third quest gets no row.
    for (size_t i = 0; i < std::min(quests.size(), m_NotifiQuestIngames.size()); ++i) {
        m_NotifiQuestIngames[i]->Setup(*quests[i]);
    }
}

void UIPanelNotificationIngame::CheckJustFinishedQuest() {
    for (const auto& quest : m_MainQuests) {
        if (!quest->IsJustFinished()) continue;
        ShowNotifiQuestComplete(*quest);
        // Set even if every row was busy and nothing was shown.
        quest->isSuccessLast = true;
    }
}

void UIPanelNotificationIngame::ShowNotifiQuestComplete(const BaseQuest& quest) {
    for (const Ref<UINotifiQuestIngame>& row : m_NotifiQuestIngames) {
        if (row->IsShowing) continue;
        row->Setup(quest);
        row->Show();
        return;
    }
}

Routine UIPanelNotificationIngame::ShowRows() {
    // The bound is worked out again after each wait, as the list may have changed by then. The
    // rows start 0.2 seconds apart, the third about 0.4 seconds after the first.
    for (size_t i = 0; i < std::min(Profile().GetMainQuests().size(), m_NotifiQuestIngames.size()); ++i) {
        m_NotifiQuestIngames[i]->Show();
        co_await Yielders::Get(0.2f);
    }
}

void UIMainQuestIngame::Describe(Fields& fields) {
    fields("m_UIProgress", m_UIProgress);
    fields("m_TextMissionDes", m_TextMissionDes);
}

void UIMainQuestIngame::Setup(const BaseQuest& quest) {
    ShowQuest(quest, *m_TextMissionDes, *m_UIProgress);
    // The bar's progress text must carry a DeclaredTween, as the result is used without a check.
    const Ref<DeclaredTween> pulse = m_UIProgress->m_TextProgress->GetComponent<DeclaredTween>();
    quest.IsCompleted() ? pulse->Play() : pulse->Pause();
}

}  // namespace q7
