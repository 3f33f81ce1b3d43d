/// The frame of the boss event's ranking, for whoever has rows to put in it.
#pragma once

#include "core/ui/UICanvas.h"
#include "services/social/RankingRecords.h"

namespace q7 {

class PopupBossRank : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    /// For sorting: the higher score comes first.
    static bool Compare(const GameRankUserJson& a, const GameRankUserJson& b) {
        return a.StarCollected > b.StarCollected;
    }

    Ref<SceneObject> m_RowParent;
};

}  // namespace q7
