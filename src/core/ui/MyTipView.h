/// A toast: one line of text over everything, for a few seconds.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Text;

class MyTipView : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// An earlier tip's time still runs, and may cut this one short. False when there is no tip view to show it.
    static bool ShowTips(std::string_view text, float time);
    /// Hides the tip at once if it still shows this text.
    static void HideTips(std::string_view text);

private:
    Routine HideAfter(float time);

    Ref<Text> lblText;
};

}  // namespace q7
