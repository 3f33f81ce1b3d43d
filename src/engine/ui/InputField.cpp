/*
 * Edits a line of text by polling the keyboard each frame while its object is the selected one,
 * with every change going through SetText, which filters, cuts, shows and announces it.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Strings.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace q7 {

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("label", m_Label);
    fields("placeholder", m_Placeholder);
    fields("maxLength", m_MaxLength);
}

void InputField::OnFrame() {
    const bool hasKeyboard = Pointer::Selected().Get() == &Self();
    if (hasKeyboard) {
        std::u32string letters = DecodeUtf8(m_Text);
        // Works on decoded letters, so that one press removes a whole character and not one byte
        // of it.
        if (Input::KeyPressed(Key::Backspace) && !letters.empty()) letters.pop_back();
        SetText(EncodeUtf8(letters) + Input::TypedText());
        if (Input::KeyPressed(Key::Enter)) Pointer::ClearSelected();
    }
    // SetText shows the text without a caret, so the caret is put back here.
    Show(hasKeyboard);
}

void InputField::SetText(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    const std::string kept = EncodeUtf8(letters.substr(0, static_cast<size_t>(m_MaxLength)));
    // Unchanged text stops here, so OnFrame can call this every frame without firing the event.
    if (std::exchange(m_Text, kept) == kept) return;
    Show(false);
    changed();
}

void InputField::Show(bool withCaret) {
    if (m_Label) m_Label->SetText(withCaret ? m_Text + "_" : m_Text);
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty() && !withCaret);
}

}  // namespace q7
