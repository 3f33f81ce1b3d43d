/*
 * Shows one main quest and lets the player claim it when complete or buy its completion. Both
 * buttons lead to Replace, which plays the reward and puts the next quest into m_MainQuest while
 * the widgets still show the old one. When the reward effect ends, the "Reset" trigger starts the
 * clip that calls OnReset, and Setup redraws the row. m_IsReplacing covers that gap and makes both
 * buttons ignore presses.
 */
#include "progression/screens/UIMainQuest.h"

#include "core/widgets/UIProgressBar.h"
#include "engine/animation/Animator.h"
#include "progression/ScreenTools.h"
#include "progression/quests/MainQuestManager.h"

namespace q7 {
namespace {

constexpr int kFinishPrice = 10;

}  // namespace

void UIMainQuest::Describe(Fields& fields) {
    fields("m_Animator", m_Animator);
    fields("m_ButtonClaim", m_ButtonClaim);
    fields("m_ButtonFinish", m_ButtonFinish);
    fields("m_ImageReward", m_ImageReward);
    fields("m_ImageRequiredItem", m_ImageRequiredItem);
    fields("m_UIProgressBar", m_UIProgressBar);
    fields("m_TextDescription", m_TextDescription);
    fields("m_TextRewardAmount", m_TextRewardAmount);
    fields("m_TextFinishPrice", m_TextFinishPrice);
    fields.Method("OnReset", this, &UIMainQuest::OnReset);
}

void UIMainQuest::OnFirstFrame() {
    BindButton(m_ButtonClaim, {this, &UIMainQuest::OnClaim});
    BindButton(m_ButtonFinish, {this, &UIMainQuest::OnFinishQuest});
}

void UIMainQuest::OnEnable() {
    // A row hidden in the middle of a swap catches up here, drawing the new quest without waiting
    // for the clip.
    if (m_IsReplacing) OnReset();
}

void UIMainQuest::OnDisable() {
    if (m_IsReplacing) EventManager::TriggerEvent("UnlockMainQuest");
}

void UIMainQuest::Setup(std::shared_ptr<BaseQuest> quest) {
    m_MainQuest = std::move(quest);
    m_IsReplacing = false;
    m_TextDescription->SetText(m_MainQuest->GetDescription());
    m_TextRewardAmount->SetNumber(m_MainQuest->rewards.GetAmount());
    m_TextFinishPrice->SetNumber(kFinishPrice);
    m_ImageReward->sprite = ItemSprite(m_MainQuest->rewards.item);
    m_UIProgressBar->SetTextProgress(m_MainQuest->GetProgressString());
    UpdateProgressBar(m_MainQuest->GetProgress());
    m_ButtonClaim->SetActive(m_MainQuest->IsCompleted());
    m_ButtonFinish->SetActive(!m_MainQuest->IsCompleted());

    const std::optional<Item> booster = m_MainQuest->GetRequiredItem();
    m_ImageRequiredItem->SetActive(booster.has_value());
    if (booster) m_ImageRequiredItem->sprite = ItemSprite(*booster);
}

void UIMainQuest::UpdateProgressBar(float fraction) {
    m_UIProgressBar->SetProgress(fraction);
}

void UIMainQuest::OnClaim() {
    if (!m_MainQuest || m_IsReplacing || !m_MainQuest->IsCompleted()) return;
    m_MainQuest->Claim();
    Replace(*m_ButtonClaim);
    EventManager::TriggerEvent("LockMainQuest");
}

void UIMainQuest::OnFinishQuest() {
    if (!m_MainQuest || m_IsReplacing) return;
    if (!ProfileManager::Instance()->IsEnoughDiamond(kFinishPrice)) return GUIManager::Instance()->ShowAskOpenGemShop();
    // The gems go only after the test above, so a player with 9 of them is sent to the shop and
    // keeps both gems and quest.
    ProfileManager::Instance()->ConsumeGem(kFinishPrice, CONSUME_CHANNEL::FINISH_QUEST);
    Replace(*m_ButtonFinish);
}

void UIMainQuest::Replace(Button& pressed) {
    m_IsReplacing = true;
    pressed.SetActive(false);
    // The reward is copied into the callback, because m_MainQuest may already hold the next quest
    // when it runs. This call also reads the old quest's rewards, so it must stay before the
    // reassignment below.
    PlayReward(m_MainQuest->rewards, m_ButtonClaim, m_ImageReward, [reward = m_MainQuest->rewards] {
        ProfileManager::Instance()->ProcessItemPack(reward, PACK_SOURCE::MAIN_QUEST);
    });
    m_MainQuest = ProfileManager::Instance()->m_MainQuestManager->ClaimMainQuest(*m_MainQuest);
}

void UIMainQuest::OnRewardEffectEnd() {
    m_Animator->SetTrigger("Reset");
}

void UIMainQuest::OnReset() {
    // Setup takes its pointer by value, so it works on a copy of the member it overwrites. It also
    // clears m_IsReplacing, after which presses count again.
    Setup(m_MainQuest);
    EventManager::TriggerEvent("UnlockMainQuest");
}

}  // namespace q7
