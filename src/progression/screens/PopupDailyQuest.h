/// The daily tab of the quests screen, which fills it.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class PopupDailyQuest : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<SceneObject> _DailyQuestGroup;
};

}  // namespace q7
