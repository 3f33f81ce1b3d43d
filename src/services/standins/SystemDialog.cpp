/*
 * Opens a dialog from a template and passes one yes or no to its delegate. OnCreate freezes time
 * and claims the back key; the buttons, that key and the countdown all end in Answer, which
 * removes the dialog and lets time run again.
 */
#include "services/standins/SystemDialog.h"

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace q7 {

void SystemDialog::Open(std::string_view templateName, std::string_view subject, Delegate<bool> answer) {
    SystemDialog& dialog = *Template::Get(templateName).Instantiate<SystemDialog>();
    dialog.m_Answer = std::move(answer);
    if (dialog.m_Subject) dialog.m_Subject->SetText(subject);
}

void SystemDialog::Describe(Fields& fields) {
    fields("m_Subject", m_Subject);
    fields("m_Countdown", m_Countdown);
    fields("m_Seconds", m_Seconds);
    fields.Method("Confirm", this, &SystemDialog::Confirm);
    fields.Method("Cancel", this, &SystemDialog::Cancel);
}

void SystemDialog::OnCreate() {
    Self().MakePersistent();
    Input::SetBackHandler({this, &SystemDialog::Cancel});
    // Must be read before the scale is set to 0, since Answer puts this value back.
    m_ResumeScale = Time::Scale();
    Time::SetScale(0);
}

void SystemDialog::OnFrame() {
    if (!m_Countdown) return;
    // Scaled time stands still here. Rounding up shows 2.1 seconds as 3, and 0 only once time is
    // up.
    m_Seconds -= Time::UnscaledDelta();
    m_Countdown->SetNumber(static_cast<int>(std::ceil(m_Seconds)));
    if (m_Seconds <= 0) Confirm();
}

void SystemDialog::Answer(bool confirmed) {
    // Lets only the first answer through, should a button and the countdown both fire.
    if (Self().IsDoomed()) return;
    Destroy(this);
    // A scene change behind the dialog may have set time going already.
    if (Time::Scale() == 0) Time::SetScale(m_ResumeScale);
    m_Answer(confirmed);
}

}  // namespace q7
