/// Asks before quitting. The back key opens it on the main menu.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Button;

class PopupQuitGame : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnStartOpen() override;
    /// Shrinks first.
    void OnClose() override;

    void OnCancel();
    /// Presses the button in and out, then calls back.
    void OnButtonCallBack(Ref<Button> button, Callback callback);
    void QuitGame();

private:
    Ref<Button> _btCancel, _btYes;
};

}  // namespace q7
