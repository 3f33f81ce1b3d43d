/*
 * Runs the two tabs that the ranking boards share: loading state, clearing, switching and the
 * player's own rank. A derived board calls OpenTab first, then for a delivery ShowLoaded, its own
 * row building and FinishDelivery. ShowOwnRank is left to the derived board.
 */
#include "services/social/RankingBoard.h"

#include "core/ui/GUIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "services/Widgets.h"

namespace q7 {

void RankingBoard::Tab::Describe(Fields& fields) {
    fields("button", button);
    fields("page", page);
    fields("content", content);
    fields("loadingIcon", loadingIcon);
    fields("emptyMessage", emptyMessage);
}

void RankingBoard::Tab::ShowLoading() const {
    loadingIcon->SetActive(true);
    emptyMessage->SetActive(false);
}

void RankingBoard::Tab::ShowLoaded(bool isEmpty) const {
    loadingIcon->SetActive(false);
    emptyMessage->SetActive(isEmpty);
    // Old rows go here, so new ones may be added only after this call.
    DestroyChildren(content);
}

void RankingBoard::Describe(Fields& fields) {
    ShrinkingPopup::Describe(fields);
    fields("CurrentRankingTab", CurrentRankingTab);
    fields("GlobalRankingTab", GlobalRankingTab);
    fields("PlayerInfoPrefab", PlayerInfoPrefab);
    fields("m_ScrollView", m_ScrollView);
    fields("m_TabSprites", m_TabSprites);
}

// An override has to call this, or the tab buttons do nothing.
void RankingBoard::OnFirstFrame() {
    for (const Tab* tab : {&CurrentRankingTab, &GlobalRankingTab}) {
        GUIManager::Instance()->AddClickEvent(tab->button, {this, [this, tab] { OpenTab(*tab); }});
    }
}

void RankingBoard::OnDisable() {
    for (const Tab* tab : {&CurrentRankingTab, &GlobalRankingTab}) DestroyChildren(tab->content);
}

void RankingBoard::OpenTab(const Tab& tab) {
    // The address is kept and compared, so the argument must be one of the two members.
    m_OpenTab = &tab;
    m_ScrollView->content = tab.content;
    for (const Tab* each : {&CurrentRankingTab, &GlobalRankingTab}) {
        each->page->SetActive(each == &tab);
        each->button->GetComponent<Image>()->sprite = m_TabSprites[each == &tab ? 1 : 0];
    }
    ShowOwnRank(tab.ownRank);
}

void RankingBoard::FinishDelivery(const Tab& tab) {
    tab.content->Rect().SetAnchoredPosition({0, 0});
    // Uses the open tab, not the delivered one, so that a list arriving for the hidden tab does
    // not change the rank on display.
    ShowOwnRank(m_OpenTab->ownRank);
}

}  // namespace q7
