/*
 * Presents the result of a duel. Setup merely records the outcome; OnStartOpen turns it into the
 * title and the counter targets, and the count starts once the popup is open. SetupPvPRewards
 * fills the stake panel independently of these steps.
 */
#include "battle/results/PopupPvPResult.h"

#include "battle/popups/PopupTools.h"
#include "core/framework/Yielders.h"
#include "menus/shop/PanelShop.h"

namespace q7 {

void PopupPvPResult::Describe(Fields& fields) {
    ResultPopup::Describe(fields);
    fields("_nxtMatch", _nxtMatch);
    fields("m_PanelRewards", m_PanelRewards);
    fields("m_TextPvPPoint", m_TextPvPPoint);
    fields("m_TextRewards", m_TextRewards);
    fields("m_TextCurrencyName", m_TextCurrencyName);
    fields("m_ImageReward", m_ImageReward);
}

void PopupPvPResult::OnFirstFrame() {
    ResultPopup::OnFirstFrame();
    OnPress(_nxtMatch, {this, &PopupPvPResult::OnHomeNxtMatch});
}

void PopupPvPResult::OnStartOpen() {
    ResultPopup::OnStartOpen();
    // After a finished count, the title and the targets stay as they were.
    if (isShowed) return;
    ShowTitle(_IsWin);
    InitResult(Profile().m_LastDestroyedEnemyAmount, 0);
}

void PopupPvPResult::OnOpenUpgradeShop() {
    // Set before the base method shows the shop.
    FindScreen<PanelShop>(UIID::UPGRADE)->m_OpenTab = 1;
    ResultPopup::OnOpenUpgradeShop();
}

// The points bring their own minus sign, while the stake must come unsigned: -12 points and a
// stake of 500 read "-12" in red and "-500". Zero points count as a loss.
void PopupPvPResult::SetupPvPRewards(int pvpPoint, int rewardAmount, BettingMode mode) {
    const bool gained = pvpPoint > 0;
    const bool isGold = mode == BettingMode::GOLD;
    m_TextPvPPoint->SetText(fmt::format("{}{}", gained ? "+" : "", pvpPoint));
    m_TextPvPPoint->color = gained ? BattleColor::kGreen : BattleColor::kRed;
    m_TextRewards->SetText(fmt::format("{}{}", gained ? "+" : "-", rewardAmount));
    m_TextCurrencyName->SetText(GameText(isGold ? BattleText::kGold : BattleText::kGems));
    SetNativeSprite(m_ImageReward, isGold ? GameManager::Instance()->m_GoldIcon : GameManager::Instance()->m_GemIcon);
    m_PanelRewards->SetActive(true);
}

Routine PopupPvPResult::CountUp() {
    co_await Yielders::Get(kFirstWait);
    co_await CountTime();
    co_await Count(_txtScore, _score, "PanelScore", {}, Running::Double);
    co_await Count(_txtKillEnemy, _killenemy, "PanelKillEnemy");
    // With no label and a target of 0, this just plays the panel's tweens.
    co_await Count(nullptr, _gold, "PaneGold");
}

}  // namespace q7
