/// A developer's row that levels a part up for free.
#pragma once

#include "data/ActorKinds.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Text;

class UIPartItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int id, int level, int maxLevel, PartType type);
    void Upgrade();
    bool IsSelectedPart() const { return _IsSelected; }

private:
    void Refresh();

    Ref<Text> m_LabelLevel;
    Ref<Button> m_ButtonUp, m_ButtonDown;
    bool _IsSelected = false;
    int m_ID = 0, m_Level = 0, m_MaxLevel = 0;
    PartType m_PartType = PartType::MAIN;
};

}  // namespace q7
