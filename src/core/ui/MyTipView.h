/// A toast: one line of text over everything, for a few seconds.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Text;

class MyTipView : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// An earlier tip's time still runs, and may cut this one short.
    static void ShowTips(std::string_view text, float time);

private:
    Routine HideAfter(float time);

    Ref<Text> lblText;
};

}  // namespace q7
