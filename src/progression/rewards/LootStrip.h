/// An endless band of everything that a box may hold. Its object's children are the cells, each with a UIItemPack.
#pragma once

#include "data/catalogue/RewardPackages.h"
#include "engine/scene/Component.h"

namespace q7 {

class LootStrip : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    const std::vector<BoxRewardPackage>& Loot() const;
    void LoadRewardBoxView();
    void ShowNext(SceneObject& cell);

    bool m_IsEpic = false;

    size_t m_NextEntry = 0;
    /// Where the strip will be when its first cell has left the view.
    float m_TargetX = 0;
};

}  // namespace q7
