/*
 * Offers to continue a lost run for a video, gold or gems. Setup picks the panel and its price
 * from the revive number, and the three ways to accept all end in Revive, which closes the popup
 * before resuming the game. Cancelling closes it too, but reports a loss.
 */
#include "battle/popups/PopupAskRevive.h"

#include "battle/popups/PopupTools.h"
#include "services/ads/AdsManager.h"

namespace q7 {

namespace {

constexpr int kGoldPrice = 2000;
/// Of the second and the third revive.
constexpr std::array kGemPrices{70, 200};

// Shared by the gold and the gem panel, so both show an unaffordable price alike: red number, grey
// icon and a button that cannot be pressed.
void ShowPrice(int price, bool isAffordable, Button& button, Text& label, Image& icon) {
    button.interactable = isAffordable;
    label.SetNumber(price);
    label.color = isAffordable ? kWhite : BattleColor::kRed;
    icon.color = isAffordable ? kWhite : BattleColor::kGrey;
}

void ReportRevive() {
    GameManager::Instance()->m_AnalyticsManager->LogEventRevive(GameManager::Instance()->m_CurrentLevel, 1);
}

}  // namespace

void PopupAskRevive::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_PanelFirstRevive", m_PanelFirstRevive);
    fields("m_PanelSecondRevive", m_PanelSecondRevive);
    fields("m_ButtonBuyRevive", m_ButtonBuyRevive);
    fields("m_ButtonGemRevive", m_ButtonGemRevive);
    fields("m_GoldIcon", m_GoldIcon);
    fields("m_GemIcon", m_GemIcon);
    fields("m_LabelPrice", m_LabelPrice);
    fields("m_LabelGemPrice", m_LabelGemPrice);
    fields.Method("OnWatch", this, &PopupAskRevive::OnWatch);
    fields.Method("OnBuy", this, &PopupAskRevive::OnBuy);
    fields.Method("OnGemRevive", this, &PopupAskRevive::OnGemRevive);
    fields.Method("OnCancel", this, &PopupAskRevive::OnCancel);
}

void PopupAskRevive::Setup(int numberRevive) {
    // Number 0 is the gold revive, 1 costs 70 gems and 2 costs 200. From 3 on, both panels are
    // hidden and the stored prices are left as they were.
    const bool costsGems = numberRevive >= 1 && numberRevive <= std::ssize(kGemPrices);
    m_PanelFirstRevive->SetActive(numberRevive == 0);
    m_PanelSecondRevive->SetActive(costsGems);
    if (numberRevive == 0) {
        m_RevivePrice = kGoldPrice;
        ShowPrice(m_RevivePrice, Profile().IsEnoughGold(m_RevivePrice), *m_ButtonBuyRevive, *m_LabelPrice, *m_GoldIcon);
    } else if (costsGems) {
        m_CurrentGemPrice = kGemPrices[numberRevive - 1];
        ShowPrice(m_CurrentGemPrice, Profile().IsEnoughDiamond(m_CurrentGemPrice), *m_ButtonGemRevive, *m_LabelGemPrice,
                  *m_GemIcon);
    }
}

void PopupAskRevive::OnWatch() {
    if (IsClosing) return;
    GameManager::Instance()->m_AnalyticsManager->LogWatchVideo(VideoRewardType::REVIVE);
    // Revive is handed over as the reward callback, so pressing the button alone does not resume
    // the game.
    AdsManager::Instance()->ShowRewardVideo({this, &PopupAskRevive::Revive});
}

void PopupAskRevive::OnBuy() {
    if (IsClosing) return;
    // The button was painted from the balance at Setup, so the balance is read again before
    // spending. If it falls short, the popup stays open behind the shop offer.
    if (!Profile().IsEnoughGold(m_RevivePrice)) {
        Gui().ShowAskOpenGoldShop();
        return;
    }
    ReportRevive();
    ProfileManager::Instance()->ConsumeGold(m_RevivePrice, CONSUME_CHANNEL::ASK_REVIVE);
    Revive();
}

void PopupAskRevive::OnGemRevive() {
    if (IsClosing) return;
    if (!Profile().IsEnoughDiamond(m_CurrentGemPrice)) {
        Gui().ShowAskOpenGemShop();
        return;
    }
    ReportRevive();
    ProfileManager::Instance()->ConsumeGem(m_CurrentGemPrice, CONSUME_CHANNEL::ASK_REVIVE);
    Revive();
}

void PopupAskRevive::Revive() {
    // Needed for the video, whose reward can arrive after the popup has begun to close; without it
    // a cancelled run could be lost and then revived.
    if (IsClosing) return;
    OnClose();
    GameManager::Instance()->Revive();
}

void PopupAskRevive::OnCancel() {
    if (IsClosing) return;
    OnClose();
    GameManager::Instance()->Lose(0);
}

}  // namespace q7
