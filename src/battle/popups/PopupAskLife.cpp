/*
 * Trades gold, gems or a watched video for lives. Setup has to run before each showing, as it
 * fixes the prices and reopens the sale. A purchase then passes IsSelling, checks the balance,
 * spends and goes to Deliver; a player who is short is offered the matching shop tab instead, and
 * nothing is spent.
 */
#include "battle/popups/PopupAskLife.h"

#include "battle/popups/PopupTools.h"
#include "services/ads/AdsManager.h"
#include "services/shop/PopupInAppManager.h"

namespace q7 {

namespace {

constexpr int kLivesSold = 5;

// The member pointer picks the tab, which is opened last, after the shop has been set up and
// shown.
void OpenShop(void (PopupInAppManager::*openTab)()) {
    const Ref<PopupInAppManager> shop = Gui().GetIAPPopup();
    shop->Setup();
    Gui().ShowUIPopup(shop, true);
    (*shop.*openTab)();
}

}  // namespace

void PopupAskLife::Describe(Fields& fields) {
    ScalingPopup::Describe(fields);
    fields("m_LabelGoldPrice", m_LabelGoldPrice);
    fields("m_LabelGemPrice", m_LabelGemPrice);
    fields.Method("Setup", this, &PopupAskLife::Setup);
    fields.Method("OnUseGold", this, &PopupAskLife::OnUseGold);
    fields.Method("OnUseGem", this, &PopupAskLife::OnUseGem);
    fields.Method("OnWatchVideo", this, &PopupAskLife::OnWatchVideo);
}

void PopupAskLife::Setup() {
    // Left set from an earlier sale, this would make the popup refuse every later purchase.
    m_HasSold = false;
    m_GoldPrice = GameData::GetGoldLifePrice(kLivesSold);
    m_GemPrice = GameData::GetGemLifePrice(kLivesSold);
    m_LabelGoldPrice->SetNumber(m_GoldPrice);
    m_LabelGemPrice->SetNumber(m_GemPrice);
}

bool PopupAskLife::IsSelling() const {
    // Missing a single life is enough to buy the full pack; at the maximum nothing is sold.
    return !IsLeaving() && !m_HasSold && Profile().GetCurrentLife() < Profile().GetMaxLife();
}

void PopupAskLife::OnUseGold() {
    if (!IsSelling()) return;
    if (Profile().IsEnoughGold(m_GoldPrice)) {
        ProfileManager::Instance()->ConsumeGold(m_GoldPrice, CONSUME_CHANNEL::ASK_LIFE);
        Deliver();
    } else {
        OfferShop(BattleText::kNotEnoughGoldTitle, BattleText::kNotEnoughGold,
                  {this, [] { OpenShop(&PopupInAppManager::OpenTabGold); }});
    }
}

void PopupAskLife::OnUseGem() {
    if (!IsSelling()) return;
    if (Profile().IsEnoughDiamond(m_GemPrice)) {
        ProfileManager::Instance()->ConsumeGem(m_GemPrice, CONSUME_CHANNEL::ASK_LIFE);
        Deliver();
    } else {
        OfferShop(BattleText::kNotEnoughTitle, BattleText::kNotEnoughGems,
                  {this, [] { OpenShop(&PopupInAppManager::OpenTabGem); }});
    }
}

void PopupAskLife::Deliver() {
    // The popup stays open until the received message calls OnClose, so the flag is what stops
    // another tap from charging again.
    m_HasSold = true;
    Profile().AddLife(kLivesSold);
    ShowReceivedMessage(kLivesSold, BattleText::kLives, GameManager::Instance()->m_LifeIcon,
                        {this, &PopupAskLife::OnClose});
}

void PopupAskLife::OfferShop(int titleID, int messageID, Callback openShop) {
    // The shop opens only through the message's second button; the first has an empty callback.
    const Ref<PopupMessage> message = Gui().GetMessagePopup();
    message->Setup2ButtonState(GameText(titleID), GameText(messageID), GameText(BattleText::kCancel),
                               GameText(BattleText::kGoToShop), {}, std::move(openShop));
    message->SetTextState(PopupMessage::kWhiteText);
    Gui().ShowUIPopup(message, false);
    GameManager::Instance()->m_AnalyticsManager->LogByLifeBossMode();
}

void PopupAskLife::OnWatchVideo() {
    if (IsLeaving()) return;
    // Logged when the video is requested, so the count includes videos that never lead to a
    // reward.
    GameManager::Instance()->m_AnalyticsManager->LogWatchVideo(VideoRewardType::ASK_LIFE);
    // The life is granted in the reward callback. If that never runs, the player gets nothing and
    // the popup stays open.
    AdsManager::Instance()->ShowRewardVideo({this, [this] {
                                                 Profile().AddLife(1);
                                                 OnClose();
                                             }});
}

void PopupAskLife::ShowPopupNotEnoughMoney() {
    Gui().ShowAskOpenGoldShop();
}

}  // namespace q7
