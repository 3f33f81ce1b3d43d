/*
 * Presents two rewards, counts down, and pays them out when the video has been watched
 * successfully. Setup has to come before showing: it stores the rewards and starts the clock that
 * OnFrame runs down. OnWatch leads either to OnWatchSuccess, which grants the gold and then the
 * second reward, or to OnClose. Closing also reports the second item and IsWatch to the analytics,
 * so the flag must be set before then.
 */
#include "services/offers/PopupRewardVideo.h"

#include "core/flow/GameManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/ui/GUIManager.h"
#include "data/GameText.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"

namespace q7 {
namespace {

constexpr float kOfferSeconds = 10;

// Pairs of amount and weight. The weights add up to 100, so 10 gems come up about 60 times in 100
// and 100 gems about once.
int DrawGems() {
    return ChanceTable<int>{{10, 60}, {20, 23}, {30, 12}, {50, 3}, {75, 1}, {100, 1}}.GetRandomItem();
}

// An empty result means that the item is no piece; Setup uses it as a test, GrantSecondReward to
// choose the part.
std::optional<PartType> PartOfPiece(Item piece) {
    switch (piece) {
        case Item::MAIN_PIECE: return PartType::MAIN;
        case Item::SUB_PIECE: return PartType::SUB;
        case Item::CORE_PIECE: return PartType::COREPOWER;
        default: return std::nullopt;
    }
}

}  // namespace

void PopupRewardVideo::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonWatchVideo", m_ButtonWatchVideo);
    fields("m_ImageFirstRewards", m_ImageFirstRewards);
    fields("m_ImageSecondRewards", m_ImageSecondRewards);
    fields("m_TextTimeLeft", m_TextTimeLeft);
    fields("m_TextFirstRewardAmountBefore", m_TextFirstRewardAmountBefore);
    fields("m_TextSecondRewardDes", m_TextSecondRewardDes);
    fields("m_TextSecondRewardsAmountBefore", m_TextSecondRewardsAmountBefore);
    fields("m_PanelReward", m_PanelReward);
    fields("m_SecondReward", m_SecondReward);
    fields("m_ImageGem2", m_ImageGem2);
    fields("m_ImagePiece2", m_ImagePiece2);
    fields("m_ImageNormal2", m_ImageNormal2);
    fields("m_TextFirstRewardAmountAfter", m_TextFirstRewardAmountAfter);
    fields("m_TextSecondRewardAmountAfter", m_TextSecondRewardAmountAfter);
}

void PopupRewardVideo::OnFirstFrame() {
    GUIManager::Instance()->AddClickEvent(m_ButtonWatchVideo, {this, &PopupRewardVideo::OnWatch});
}

void PopupRewardVideo::Setup(const RewardVideoPackage& package, Callback closed) {
    const GameManager& game = *GameManager::Instance();
    // The package must hold at least two rewards, as at() throws otherwise.
    m_First = package.rewards.at(0);
    m_Second = package.rewards.at(1);
    m_ImageFirstRewards->sprite = game.GetItemSpriteByID(m_First.item);
    m_TextFirstRewardAmountBefore->SetNumber(m_First.GetAmount());

    if (m_Second.item == Item::GEM) {
        // The most that the draw can give.
        m_TextSecondRewardsAmountBefore->SetText("100");
        m_TextSecondRewardDes->SetText(GameText(302));
        m_ImageSecondRewards->sprite = game.m_GemIcon;
    } else if (m_Second.item == Item::NORMAL_BOX || PartOfPiece(m_Second.item)) {
        m_TextSecondRewardsAmountBefore->SetNumber(m_Second.GetAmount());
        m_TextSecondRewardDes->SetText(GameText(m_Second.item == Item::NORMAL_BOX ? 212 : 303));
        m_ImageSecondRewards->sprite = game.GetItemSpriteByID(m_Second.item);
    }
    // These lines undo what an earlier showing left behind, so that the popup can be set up again.
    m_PanelReward->SetActive(false);
    IsWatch = false;
    m_TimeLeft = kOfferSeconds;
    m_CloseCallback = std::move(closed);
}

void PopupRewardVideo::OnFrame() {
    // Once the time is at 0 this return keeps OnClose from running again on each later frame. With
    // 0.02 seconds left and a frame of 0.05 the clamp gives 0, the label shows 0.0 and the popup
    // closes.
    if (m_TimeLeft <= 0) return;
    m_TimeLeft = std::max(0.0f, m_TimeLeft - Time::Delta());
    m_TextTimeLeft->SetText(fmt::format("{:.1f}", m_TimeLeft));
    if (m_TimeLeft <= 0) OnClose();
}

void PopupRewardVideo::OnClose() {
    UICanvas::OnClose();
    GameManager::Instance()->m_AnalyticsManager->LogEventShowRewardVideo(m_Second.item, IsWatch);
}

void PopupRewardVideo::OnWatch() {
    AdsManager::Instance()->ShowRewardVideo({this, &PopupRewardVideo::OnWatchSuccess},
                                            {this, &PopupRewardVideo::OnClose});
}

void PopupRewardVideo::OnWatchSuccess() {
    IsWatch = true;
    m_PanelReward->SetActive(true);
    m_SecondReward->SetActive(false);
    // All three pictures go off first, and ShowSecondReward then turns on the one that fits, so
    // none remains from an earlier reward.
    for (const Ref<Image>& picture : {m_ImageGem2, m_ImagePiece2, m_ImageNormal2}) picture->SetActive(false);

    m_TextFirstRewardAmountAfter->SetNumber(m_First.GetAmount());
    ProfileManager::Instance()->AddGold(m_First.GetAmount(), CURRENCY_CHANNEL::WATCH_VIDEO);
    GrantSecondReward();
}

void PopupRewardVideo::GrantSecondReward() {
    // The gems are drawn once and kept in amount, so the number shown is the number granted.
    const int amount = m_Second.item == Item::GEM ? DrawGems() : m_Second.GetAmount();
    if (m_Second.item == Item::GEM) {
        ShowSecondReward(*m_ImageGem2, amount);
        ProfileManager::Instance()->AddGem(amount, CURRENCY_CHANNEL::WATCH_VIDEO);
    } else if (m_Second.item == Item::NORMAL_BOX) {
        ShowSecondReward(*m_ImageNormal2, amount);
        Profile().AddStorageNormalBox(amount);
    } else if (const std::optional<PartType> part = PartOfPiece(m_Second.item)) {
        // One random piece serves the picture as well as the grant; a second draw could show one
        // piece and give another.
        const int id = GameManager::Instance()->GetRandomPieceIDByPart(m_Second.item);
        m_ImagePiece2->sprite = GameManager::Instance()->GetPieceSprite(id, m_Second.item);
        ShowSecondReward(*m_ImagePiece2, amount);
        Profile().AddPiece(id, amount, *part);
    }
}

void PopupRewardVideo::ShowSecondReward(Image& picture, int amount) {
    m_SecondReward->SetActive(true);
    picture.SetActive(true);
    m_TextSecondRewardAmountAfter->SetNumber(amount);
}

}  // namespace q7
