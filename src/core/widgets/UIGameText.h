/// Keeps the Text on its object in the player's language.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Text;

class UIGameText : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void UpdateText();

    /// With 0 the label keeps its own text, and only its font follows the language.
    int id = 0;
    bool IsUppercase = false;

private:
    Ref<Text> m_LabelText;
    std::string m_MainFont;
};

}  // namespace q7
