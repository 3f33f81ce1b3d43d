#pragma once

#include <vector>

#include "data/GameModes.h"
#include "engine/scene/Component.h"

namespace q7 {

class Text;

/// A level's three star missions, as the loadout, pause and result popups list them.
struct MissionRows {
    static constexpr int kCount = 3;

    void ShowAmount(int mission, int level, GameMode mode) const;
    /// Writes the mission's gold and lights the row if its star is held. Returns whether it is.
    bool Fill(int mission, int level, GameMode mode) const;
    /// Shows either the mark of a reward already paid, or the amount.
    void ShowReceived(int mission, bool received) const;
    Ref<SceneObject> ReceivedMark(int mission) const { return rewards.at(mission)->Child(0); }
    Ref<SceneObject> Amount(int mission) const { return rewards.at(mission)->Child(1); }

    std::vector<Ref<Text>> labels;
    std::vector<Ref<SceneObject>> stars;
    /// Each holds the mark, then the amount.
    std::vector<Ref<SceneObject>> rewards;
};

}  // namespace q7
