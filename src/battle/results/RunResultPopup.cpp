/*
 * Runs the result screen of a run: it fills the main quest rows, zeroes the counters and then
 * counts up kills, score, time and gold one after another. Floating cross ads are hidden along one
 * path, whether the HideCrossAds event arrives or the popup closes.
 */
#include "battle/results/RunResultPopup.h"

#include "battle/hud/QuestNotices.h"
#include "battle/popups/PopupTools.h"
#include "core/framework/Yielders.h"
#include "services/crosspromo/CrossAdsManager.h"

namespace q7 {

void RunResultPopup::Describe(Fields& fields) {
    ResultPopup::Describe(fields);
    fields("_LayoutX2", _LayoutX2);
    fields("m_UIMainQuestIngames", m_UIMainQuestIngames);
}

void RunResultPopup::OnCreate() {
    Init(false);
    EventManager::StartListening("HideCrossAds", {this, &RunResultPopup::OnHideCrossAds});
}

void RunResultPopup::OnClose() {
    ResultPopup::OnClose();
    OnHideCrossAds();
}

void RunResultPopup::OnOpenUpgradeShop() {
    ShowHudInfo();
    OpenUpgradeTab();
}

void RunResultPopup::InitMainQuest() {
    const QuestList& quests = Profile().GetMainQuests();
    // Walks the rows, not the quests: with three rows and two quests the third row is switched
    // off, and with more quests than rows the surplus is not shown.
    for (size_t i = 0; i < m_UIMainQuestIngames.size(); ++i) {
        m_UIMainQuestIngames[i]->SetActive(i < quests.size());
        if (i < quests.size()) m_UIMainQuestIngames[i]->Setup(*quests[i]);
    }
}

void RunResultPopup::OnShowCrossAds() {
    CrossAdsManager::Instance()->ShowFloatAds();
}

void RunResultPopup::OnHideCrossAds() {
    CrossAdsManager::Instance()->HideFloatAds();
}

void RunResultPopup::ResetCounters() {
    for (const Ref<Text>& counter : {_txtKillEnemy, _txtScore, _txtGold}) counter->SetText("0");
    _txtTime->SetText("00:00'");
}

Routine RunResultPopup::CountAll(std::string_view killSuffix) {
    co_await Yielders::Get(kFirstWait);
    // Needs two children under the layout, in this order. Both marks are settled before the first
    // counter starts to run.
    _LayoutX2->Child(0)->SetActive(Profile().IsHasDoubleGoldEver());
    _LayoutX2->Child(1)->SetActive(GameManager::Instance()->IsUsingPreBooster(PreBoosterType::DOUBLE_COIN));
    // Each count is awaited, so a panel starts only when the one before it has finished.
    co_await Count(_txtKillEnemy, _killenemy, "PanelKillEnemy", killSuffix);
    co_await Yielders::Get(kBreath);
    co_await Count(_txtScore, _score, "PanelScore", {}, Running::Double);
    co_await Yielders::Get(kBreath);
    co_await CountTime();
    co_await Yielders::Get(kBreath);
    co_await Count(_txtGold, _gold, "PaneGold");
}

}  // namespace q7
