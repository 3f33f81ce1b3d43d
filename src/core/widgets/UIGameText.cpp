/*
 * Looks up the label's text by id and picks its font, once at creation and again at each
 * "UpdateText" event.
 */
#include "core/widgets/UIGameText.h"

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "data/Language.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace q7 {

void UIGameText::Describe(Fields& fields) {
    fields("id", id);
    fields("IsUppercase", IsUppercase);
}

void UIGameText::OnCreate() {
    m_LabelText = GetComponent<Text>();
    // Kept because UpdateText may put the sub font on the label, and English needs the first one
    // back.
    m_MainFont = m_LabelText->Font();
    UpdateText();
    EventManager::StartListening("UpdateText", {this, &UIGameText::UpdateText});
}

void UIGameText::UpdateText() {
    // One that has never been shown catches up when it is.
    if (!m_LabelText) return;
    const GameManager& game = *GameManager::Instance();
    if (id != 0) m_LabelText->SetText(IsUppercase ? ToUpper(game.GetGameTextByID(id)) : game.GetGameTextByID(id));
    m_LabelText->SetFont(game.GetCurrentLanguage() == static_cast<int>(LANGUAGE_ID::EN) ? m_MainFont : game.m_SubFont);
}

}  // namespace q7
