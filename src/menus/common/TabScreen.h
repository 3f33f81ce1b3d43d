/// A screen of the navigation bar. In a play scene it brings both bars along, and puts them away when it is left.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/animation/Ease.h"

namespace q7 {

class Button;

class TabScreen : public UICanvas {
public:
    void OnEnable() override;
    void OnBack() override;
    void OnClose() override;

    /// Raised when the player leaves the screen, but not when the bar slides it out.
    CloseEvent _CloseCallback;

protected:
    void BindBackButton(Ref<Button> button);
    /// Lets a row grow from nothing.
    static void PopIn(ObjectArg row, float delay, Ease ease);
};

}  // namespace q7
