/// A dialog that stands in for one of the device's own: it lies over everything, stops the game's time and takes the
/// back key. It answers once, and then is gone.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Text;

class SystemDialog : public Component {
public:
    /// `subject` names what the dialog is about.
    static void Open(std::string_view templateName, std::string_view subject, Delegate<bool> answer);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    void Confirm() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool confirmed);

    /// Either may be absent.
    Ref<Text> m_Subject, m_Countdown;
    /// With a countdown, it confirms by itself after these unscaled seconds.
    float m_Seconds = 0;

    Delegate<bool> m_Answer;
    float m_ResumeScale = 1;
};

}  // namespace q7
