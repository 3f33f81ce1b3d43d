/*
 * Draws one slot of the daily quests, either with a quest or locked, and claims the quest. Setup
 * fills in the quest's texts and pictures and leaves what depends on its status to UpdateStatus,
 * which a claim calls again. In a claim the manager goes first, then the row is redrawn, the
 * reward effect starts and the streak is told; the tick waits for OnRewardEffectEnd.
 */
#include "progression/screens/UIDailyQuest.h"

#include "core/widgets/UIProgressBar.h"
#include "progression/ScreenTools.h"
#include "progression/quests/DailyQuestManager.h"

namespace q7 {
namespace {

using Status = BaseQuest::Status;

constexpr int kTextClaimed = 185;
constexpr int kTextLocked = 208;

}  // namespace

void UIDailyQuest::Describe(Fields& fields) {
    fields("m_UIProgressBar", m_UIProgressBar);
    fields("m_ImageBackground", m_ImageBackground);
    fields("m_ImageMissionStatus", m_ImageMissionStatus);
    fields("m_ImageBooster", m_ImageBooster);
    fields("m_ImageReward", m_ImageReward);
    fields("m_LabelQuestDescription", m_LabelQuestDescription);
    fields("m_LabelRewardAmount", m_LabelRewardAmount);
    fields("m_txtButtonClaim", m_txtButtonClaim);
    fields("m_ButtonClaim", m_ButtonClaim);
    fields("m_ImagePremiumIcon", m_ImagePremiumIcon);
    fields("m_PanelLock", m_PanelLock);
    fields("m_CompletedTick", m_CompletedTick);
    fields("m_SuccessColor", m_SuccessColor);
    fields("m_NormalColor", m_NormalColor);
    fields("m_ButtonClaimSprites", m_ButtonClaimSprites);
    fields("m_MissionIconStatusSprites", m_MissionIconStatusSprites);
}

void UIDailyQuest::OnCreate() {
    BindButton(m_ButtonClaim, {this, &UIDailyQuest::OnClaim});
}

// The quest must not be null, as it is read at once. The row shares its ownership with the caller.
void UIDailyQuest::Setup(std::shared_ptr<BaseQuest> quest) {
    m_DailyQuest = std::move(quest);
    m_LabelQuestDescription->SetText(m_DailyQuest->GetDescription());
    m_LabelRewardAmount->SetText(fmt::format("x {}", m_DailyQuest->GetRewardAmount()));
    m_ImageReward->sprite = ItemSprite(m_DailyQuest->rewards.item);
    m_UIProgressBar->SetTextProgress(m_DailyQuest->GetProgressString());
    m_UIProgressBar->SetProgress(m_DailyQuest->GetProgress());

    const std::optional<Item> booster = m_DailyQuest->GetRequiredItem();
    m_ImageBooster->SetActive(booster.has_value());
    if (booster) m_ImageBooster->sprite = ItemSprite(*booster);
    // This and the claim button below undo SetLock, since the same row can go from locked to
    // filled.
    m_PanelLock->SetActive(false);
    m_ImagePremiumIcon->SetActive(Profile().IsActivedPremiumSub1());
    m_ButtonClaim->SetActive(true);
    // UpdateStatus leaves the tick alone, so during a claim it does not appear before the effect
    // has ended.
    m_CompletedTick->SetActive(m_DailyQuest->GetStatus() == Status::Claimed);
    UpdateStatus();
}

void UIDailyQuest::UpdateStatus() {
    const Status status = m_DailyQuest->GetStatus();
    const bool isClaimed = status == Status::Claimed;
    // The status serves as the index, so the sprites have to stand in the order of the Status
    // values.
    m_ButtonClaim->GetComponent<Image>()->sprite = m_ButtonClaimSprites.at(static_cast<size_t>(status));
    m_ButtonClaim->interactable = status == Status::Completed;
    m_txtButtonClaim->SetText(ToUpper(GameText(isClaimed ? kTextClaimed : kTextClaim)));
    m_ImageBackground->color = status == Status::Completed ? m_SuccessColor : m_NormalColor;
    // Completed and Claimed share the second icon.
    m_ImageMissionStatus->sprite = m_MissionIconStatusSprites[status == Status::Open ? 0 : 1];
    // Switched both ways, so a row that was claimed or locked shows these parts again for an
    // unclaimed quest.
    m_UIProgressBar->SetActive(!isClaimed);
    m_ImageReward->SetActive(!isClaimed);
    m_LabelRewardAmount->SetActive(!isClaimed);
}

void UIDailyQuest::SetLock() {
    // OnClaim and OnRewardEffectEnd allow for the null pointer this leaves; UpdateStatus does not,
    // so it must not be called on a locked row.
    m_DailyQuest.reset();
    m_ImageBooster->SetActive(false);
    m_ButtonClaim->SetActive(false);
    m_ImageReward->SetActive(false);
    m_LabelRewardAmount->SetActive(false);
    m_ImagePremiumIcon->SetActive(false);
    m_PanelLock->SetActive(true);
    m_ImageBackground->color = m_NormalColor;
    m_LabelQuestDescription->SetText(ToUpper(GameText(kTextLocked)));
    m_UIProgressBar->SetProgress(0);
    m_UIProgressBar->SetTextProgress("");
    // A slot that holds no quest has no progress to draw either.
    m_UIProgressBar->SetActive(false);
}

void UIDailyQuest::OnClaim() {
    if (!m_DailyQuest || m_DailyQuest->GetStatus() != Status::Completed) return;
    // Comes before the redraw and the streak event, which both read what the claim has changed.
    ProfileManager::Instance()->m_DailyQuestManager->ClaimDailyQuest(m_DailyQuest->subID);
    UpdateStatus();
    // The callback shares the quest instead of using the row, so the right reward is paid even if
    // the row has since been locked or given another quest.
    PlayReward(m_DailyQuest->rewards, m_ButtonClaim, m_ButtonClaim, [quest = m_DailyQuest] {
        ProfileManager::Instance()->ProcessItemPack(quest->rewards, PACK_SOURCE::DAILY_MISSION, true,
                                                    quest->GetBonusPercent());
    });
    // PopupQuest answers by comparing the claim count with the steps it has handled, and queues
    // the new ones.
    EventManager::TriggerEvent("OnCheckDailyQuestProgress");
}

// The row may have been locked or refilled during the effect, so the tick is decided by the quest
// it holds now.
void UIDailyQuest::OnRewardEffectEnd() {
    m_CompletedTick->SetActive(m_DailyQuest && m_DailyQuest->GetStatus() == Status::Claimed);
}

}  // namespace q7
