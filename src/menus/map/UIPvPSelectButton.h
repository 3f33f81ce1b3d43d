/// A stake to choose for a duel.
#pragma once

#include "data/GameModes.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Text;

class UIPvPSelectButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int amount, BettingMode mode, Delegate<int, BettingMode> chosen);
    /// Dims a stake that cannot be chosen. Unlike Component::SetActive it hides nothing.
    void SetActive(bool available);

private:
    Ref<Button> m_Button;
    Ref<Text> m_TextAmount;
};

}  // namespace q7
