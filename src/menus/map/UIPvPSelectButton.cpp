/*
 * Shows one stake on a button and hands the stake with its betting mode to the caller's delegate
 * when the button is pressed.
 */
#include "menus/map/UIPvPSelectButton.h"

#include "engine/ui/Canvas.h"
#include "menus/common/MenuTools.h"

namespace q7 {

void UIPvPSelectButton::Describe(Fields& fields) {
    fields("m_Button", m_Button);
    fields("m_TextAmount", m_TextAmount);
}

void UIPvPSelectButton::Setup(int amount, BettingMode mode, Delegate<int, BettingMode> chosen) {
    m_TextAmount->SetNumber(amount);
    // Setup can run again on the same button; without this, one press would also report the
    // earlier stake.
    m_Button->clicked.Clear();
    OnPress(m_Button, {this, [amount, mode, chosen = std::move(chosen)] { chosen(amount, mode); }});
}

void UIPvPSelectButton::SetActive(bool available) {
    m_Button->interactable = available;
    Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) group = Self().AddComponent<CanvasGroup>();
    group->alpha = available ? 1 : 0.5f;
}

}  // namespace q7
