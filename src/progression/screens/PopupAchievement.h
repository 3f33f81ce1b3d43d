/// The achievement tab of the quests screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace q7 {

class PopupAchievement : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<SceneObject> _AchievementGroup;
    Template _AchievementChil;
};

}  // namespace q7
