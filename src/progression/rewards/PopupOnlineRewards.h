/// Rewards for the time played today. It stays open while a claim is on its way to the counter.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Template.h"

namespace q7 {

class Text;
class UIOnlineReward;

class PopupOnlineRewards : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnClose() override;

    void Setup();

private:
    Template m_RowTemplate;
    Ref<SceneObject> m_PanelReward;
    Ref<Text> m_LabelCurrentTime;

    std::vector<Ref<UIOnlineReward>> m_UIOnlineRewards;
    bool isLock = false;
};

}  // namespace q7
