/// A ranking board with two tabs above the player's own row. The game has no ranking service: a board shows its
/// loading icon until a list is delivered to it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "services/ShrinkingPopup.h"

namespace q7 {

class Button;
class ScrollView;

class RankingBoard : public ShrinkingPopup {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDisable() override;

protected:
    struct Tab {
        void Describe(Fields& fields);
        void ShowLoading() const;
        void ShowLoaded(bool isEmpty) const;

        Ref<Button> button;
        /// Holds the three below.
        Ref<SceneObject> page;
        Ref<SceneObject> content, loadingIcon, emptyMessage;
        /// The player's place on this tab; -1 while it is unknown.
        int ownRank = -1;
    };

    void OpenTab(const Tab& tab);
    /// Scrolls a freshly filled tab to its top.
    void FinishDelivery(const Tab& tab);
    virtual void ShowOwnRank(int rank) = 0;

    Tab CurrentRankingTab, GlobalRankingTab;
    Template PlayerInfoPrefab;

private:
    Ref<ScrollView> m_ScrollView;
    /// Closed and open.
    std::array<Sprite, 2> m_TabSprites;
    const Tab* m_OpenTab = &CurrentRankingTab;
};

}  // namespace q7
