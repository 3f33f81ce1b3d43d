/// The duel board.
#pragma once

#include <optional>

#include "services/social/RankingBoard.h"
#include "services/social/RankingRecords.h"

namespace q7 {

class Text;

class PopupRankingBoard : public RankingBoard {
public:
    /// Empty when the service could not be reached.
    using Delivery = std::optional<PvPRankUserCollection>;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    // The callback decides which tab is filled, not the tab that is open, so the two deliveries
    // may arrive in either order.
    void OnGetCurrentRankingComplete(Delivery users) { Deliver(CurrentRankingTab, std::move(users)); }
    void OnGetGlobalRankingComplete(Delivery users) { Deliver(GlobalRankingTab, std::move(users)); }

private:
    void Deliver(const Tab& tab, Delivery users);
    Sprite RankIconOf(const PvPRankUserJson& user) const;
    void ShowOwnRank(int rank) override;

    // Indexed by the number in a user's RankIcon. RankIconOf limits it by the array's size, so it
    // follows a change of length.
    std::array<Sprite, 15> RankIconList;
    Ref<Text> m_MyRank;
};

}  // namespace q7
