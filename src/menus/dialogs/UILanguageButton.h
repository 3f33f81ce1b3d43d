/// The label and colour of a button that stands for a language.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Image;
class Text;

class UILanguageButton : public Component {
public:
    void Describe(Fields& fields) override;
    void SetLanguageName(std::string_view name);
    void SetButtonImageColor(Color color);

private:
    Ref<Text> m_LabelLanguageName;
    Ref<Image> m_ButtonImage;
};

}  // namespace q7
