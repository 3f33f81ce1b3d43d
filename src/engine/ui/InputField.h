/// One line of typed text. It takes the keyboard while it is the selected widget.
#pragma once

#include "engine/ui/Pointer.h"

namespace q7 {

class Text;

/// Fields: label, placeholder (shown while empty), maxLength (characters).
class InputField : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnClick() override {}

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    Event<> changed;

private:
    void Show(bool withCaret);

    Ref<Text> m_Label;
    Ref<SceneObject> m_Placeholder;
    int m_MaxLength = 24;
    std::string m_Text;
};

}  // namespace q7
