/// The board of stars and endless scores, for the player's country and for the world.
#pragma once

#include <optional>

#include "services/social/RankingBoard.h"
#include "services/social/RankingRecords.h"

namespace q7 {

class GameRankingPlayerItem;
class Image;
class Text;

class PopupGameRankingBoard : public RankingBoard {
public:
    /// Empty when the service could not be reached.
    using Delivery = std::optional<std::vector<GameRankUserJson>>;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void OnGetNationRankingComplete(Delivery users) { Deliver(CurrentRankingTab, std::move(users)); }
    void OnGetGlobalRankingComplete(Delivery users) { Deliver(GlobalRankingTab, std::move(users)); }

private:
    void Deliver(const Tab& tab, Delivery users);
    void LoadMyInfo();
    void ShowOwnRank(int rank) override;

    Ref<GameRankingPlayerItem> m_MyInfo;
    Ref<Text> m_NationName;
    Ref<Image> m_NationFlag;
};

}  // namespace q7
