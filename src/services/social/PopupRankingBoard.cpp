/*
 * Shows delivered duel players as rows sorted by points, for the current and the global tab.
 * OnEnable opens the current tab and sets both to loading, and each delivery fills its own tab.
 */
#include "services/social/PopupRankingBoard.h"

#include "data/GameText.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "services/ServiceText.h"
#include "services/social/RankingRows.h"

namespace q7 {

void PopupRankingBoard::Describe(Fields& fields) {
    RankingBoard::Describe(fields);
    fields("RankIconList", RankIconList);
    fields("m_MyRank", m_MyRank);
}

void PopupRankingBoard::OnEnable() {
    OpenTab(CurrentRankingTab);
    CurrentRankingTab.ShowLoading();
    GlobalRankingTab.ShowLoading();
}

void PopupRankingBoard::Deliver(const Tab& tab, Delivery users) {
    // Unlike the star board, a failed delivery only stops the spinner.
    if (!users) {
        tab.loadingIcon->SetActive(false);
        return Log::Debug("Connection error");
    }
    tab.ShowLoaded(users->UserData.empty());
    Log::Debug("User data count = {}", users->UserData.size());

    // Points arrive as text and are compared as numbers, so "100" beats "99". Text that is not a
    // number counts as 0.
    std::ranges::stable_sort(users->UserData, std::greater(),
                             [](const PvPRankUserJson& user) { return ParseInt(user.PvPPoint).value_or(0); });
    int rank = 0;
    for (const PvPRankUserJson& user : users->UserData) {
        const auto row = PlayerInfoPrefab.Instantiate<RankingPlayerItem>(tab.content);
        row->SetPlayerRankingInfo(RankIconOf(user), std::to_string(++rank), user.PlayerName, user.WinRate,
                                  user.PvPPoint);
    }
    FinishDelivery(tab);
}

Sprite PopupRankingBoard::RankIconOf(const PvPRankUserJson& user) const {
    const int icon = ParseInt(user.RankIcon).value_or(-1);
    // With 15 icons, "3" gives icon 3 and "20" the last one, 14. Negatives must be caught first:
    // converted to size_t, -1 would become huge and also pick the last icon.
    return icon < 0 ? Sprite() : RankIconList[std::min<size_t>(icon, RankIconList.size() - 1)];
}

void PopupRankingBoard::ShowOwnRank(int rank) {
    // Without a rank the label keeps its text.
    if (rank != -1) m_MyRank->SetText(fmt::format("{} {}", GameText(ServiceText::kTop), rank));
}

}  // namespace q7
