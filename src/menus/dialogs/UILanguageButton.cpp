/*
 * Passes a name and a colour to the label and image bound in Describe; both references must be set
 * before the setters are used.
 */
#include "menus/dialogs/UILanguageButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace q7 {

void UILanguageButton::Describe(Fields& fields) {
    fields("m_LabelLanguageName", m_LabelLanguageName);
    fields("m_ButtonImage", m_ButtonImage);
}

void UILanguageButton::SetLanguageName(std::string_view name) {
    m_LabelLanguageName->SetText(name);
}

void UILanguageButton::SetButtonImageColor(Color color) {
    m_ButtonImage->color = color;
}

}  // namespace q7
