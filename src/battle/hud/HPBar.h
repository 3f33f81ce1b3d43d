#pragma once

#include "engine/scene/Component.h"

namespace q7 {

/// The small bar over an enemy or a boss's weapon. Its owner moves, shows and hides it.
class HPBar : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCurrentPercentHP(float percent);

    /// The fill.
    Ref<SceneObject> m_CurrentHpBar;
    float m_CurrentPercent = 100;
};

}  // namespace q7
