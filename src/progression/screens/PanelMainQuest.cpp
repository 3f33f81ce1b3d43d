/*
 * Fills the main quest drawer, opens and closes it, and refreshes its notification. The dimmer
 * doubles as the open flag: SetOpen switches it together with the animator trigger, and IsOpen
 * reads it back. The lock blocks closing only, not opening.
 */
#include "progression/screens/PanelMainQuest.h"

#include "engine/animation/Animator.h"
#include "progression/ScreenTools.h"
#include "progression/quests/BaseQuest.h"
#include "progression/screens/UIMainQuest.h"

namespace q7 {
namespace {

constexpr float kCheckInterval = 1;
constexpr float kAutoOpenDelay = 0.2f;

bool IsAnyCompleted() {
    return std::ranges::any_of(Profile().GetMainQuests(), &BaseQuest::IsCompleted);
}

}  // namespace

void PanelMainQuest::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UIMainQuests", m_UIMainQuests);
    fields("m_MainQuestAnimator", m_MainQuestAnimator);
    fields("m_ButtonMainQuest", m_ButtonMainQuest);
    fields("m_Notification", m_Notification);
    fields("m_PanelBlack", m_PanelBlack);
    fields.Method("OnCloseMainQuest", this, &PanelMainQuest::OnCloseMainQuest);
}

void PanelMainQuest::OnCreate() {
    UICanvas::OnCreate();
    m_ButtonMainQuest->clicked.Add({this, [this] { IsOpen() ? OnCloseMainQuest() : OnClickOpenMainQuest(); }});
    EventManager::StartListening("UpdateMainQuestContent", {this, [this] { Setup(true); }});
    EventManager::StartListening("LockMainQuest", {this, &PanelMainQuest::LockMainQuestPanel});
    EventManager::StartListening("UnlockMainQuest", {this, &PanelMainQuest::UnlockMainQuestPanel});
}

void PanelMainQuest::OnFrame() {
    // The timer starts at 0, so the first frame checks at once; after that the quests are scanned
    // about once a second instead of every frame.
    m_CheckingCooldownTime -= Time::Delta();
    if (m_CheckingCooldownTime > 0) return;
    m_CheckingCooldownTime = kCheckInterval;
    m_Notification->SetActive(IsAnyCompleted());
}

void PanelMainQuest::Setup(bool autoOpen) {
    // A refill drops any lock, so the drawer can be closed again even if no UnlockMainQuest event
    // has come.
    IsLockedPanel = false;
    const QuestList& quests = Profile().GetMainQuests();
    // Stops at the shorter list: surplus quests are not shown, and surplus rows keep their
    // content.
    for (size_t i = 0; i < std::min(quests.size(), m_UIMainQuests.size()); ++i) m_UIMainQuests[i]->Setup(quests[i]);
    // Also beside a tutorial: the instructor and the navigation bar are drawn over the drawer and its dimmer.
    if (autoOpen && IsAnyCompleted()) CallAfter(kAutoOpenDelay, {this, &PanelMainQuest::OnOpenMainQuest});
}

void PanelMainQuest::OnClickOpenMainQuest() {
    // Passing true here would also schedule a delayed opening, which could reopen a drawer closed
    // within that delay.
    Setup(false);
    OnOpenMainQuest();
}

void PanelMainQuest::OnCloseMainQuest() {
    if (!IsLockedPanel) SetOpen(false);
}

void PanelMainQuest::SetOpen(bool open) {
    // Keeps a delayed opening from firing the Show trigger again on a drawer that is already open.
    if (open == IsOpen()) return;
    m_MainQuestAnimator->SetTrigger(open ? "Show" : "Hide");
    m_PanelBlack->SetActive(open);
}

}  // namespace q7
