/*
 * Runs the call bound in the fields first and then the listeners added in code.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace q7 {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", m_Bound);
}

void Button::OnClick() {
    m_Bound();
    clicked();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", m_IsOn);
    fields("mark", m_Mark);
    fields("onChanged", m_Bound);
}

void Toggle::SetOn(bool on, bool notify) {
    if (m_Mark) m_Mark->SetActive(on);
    // The mark is already set by now, so OnCreate can show it without a change.
    if (std::exchange(m_IsOn, on) == on || !notify) return;
    m_Bound();
    changed(on);
}

}  // namespace q7
