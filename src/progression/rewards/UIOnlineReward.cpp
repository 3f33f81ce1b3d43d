/*
 * Shows one online reward and lets the player claim it once the online time reaches the required
 * time. Setup stores the id and the package that the checks and the claim read later, and both the
 * OnlineTimeGoal event and a click end in UpdateStatus.
 */
#include "progression/rewards/UIOnlineReward.h"

#include "progression/ScreenTools.h"

namespace q7 {

void UIOnlineReward::Describe(Fields& fields) {
    fields("m_ImageReward", m_ImageReward);
    fields("m_ButtonClaim", m_ButtonClaim);
    fields("m_ImageClaimed", m_ImageClaimed);
    fields("m_LabelTime", m_LabelTime);
    fields("m_LabelRewardAmount", m_LabelRewardAmount);
    fields.Method("OnClaim", this, &UIOnlineReward::OnClaim);
}

void UIOnlineReward::OnCreate() {
    EventManager::StartListening("OnlineTimeGoal", {this, &UIOnlineReward::UpdateStatus});
}

void UIOnlineReward::Setup(int id, const OnlinePackage& package) {
    m_ID = id;
    m_Package = package;
    // requiredTime is in seconds, and a remainder below a minute is dropped: 5430 gives 90 minutes
    // and the text 01:30:00.
    const int minutes = static_cast<int>(package.requiredTime) / 60;
    m_LabelTime->SetText(fmt::format("{:02}:{:02}:00", minutes / 60, minutes % 60));
    m_LabelRewardAmount->SetNumber(package.item.GetAmount());
    m_ImageReward->sprite = ItemSprite(package.item.item);
    UpdateStatus();
}

bool UIOnlineReward::IsReached() const {
    return Profile().GetCurrentOnlineTime() >= m_Package.requiredTime;
}

void UIOnlineReward::UpdateStatus() {
    const bool isClaimed = Profile().IsClaimedOnlineRewards(m_ID);
    m_ImageClaimed->SetActive(isClaimed);
    m_ButtonClaim->SetActive(!isClaimed);
    m_ButtonClaim->interactable = IsReached();
}

void UIOnlineReward::OnClaim() {
    // Midnight may have passed since the row was drawn.
    if (IsReached() && !Profile().IsClaimedOnlineRewards(m_ID)) {
        EventManager::TriggerEvent("LockPopup");
        // The callback holds its own copy of the reward, so a later Setup cannot change what is
        // paid.
        PlayReward(m_Package.item, m_ButtonClaim, m_ButtonClaim, [reward = m_Package.item] {
            EventManager::TriggerEvent("UnlockPopup");
            ProfileManager::Instance()->ProcessItemPack(reward, PACK_SOURCE::ONLINE);
        });
        // Recorded without waiting for the callback, so another click in the meantime fails the
        // check above.
        Profile().ClaimOnlineReward(m_ID);
    }
    UpdateStatus();
}

}  // namespace q7
