/// Shows a subscriber the premium time left, and leads to the choice of ships.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Button;
class Text;

class PopupDailyBenefit : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    void Setup(Callback closed) { m_CloseCallback = std::move(closed); }
    void OpenReselect();

private:
    Ref<Button> m_ButtonReselect, m_ButtonClose;
    Ref<Text> m_TextPremiumCooldown;
};

}  // namespace q7
