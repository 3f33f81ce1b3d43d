/// Sound, music, vibration and the control mode. The language has its own widget, MyDropDown.
#pragma once

#include <array>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;
class Text;

class PopupSettings : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup();
    void OnSound();
    void OnMusic();
    void OnVibrate();
    void OnChangeMode();
    void OnShowGiftCode() { ShowGiftCode(true); }
    void OnCloseGiftCode() { ShowGiftCode(false); }
    void ShowGiftCode(bool shown) { m_PanelGiftCode->SetActive(shown); }

private:
    void UpdateSwitches();
    void UpdateModeButtons();
    void UpdateLoginButton();
    /// The login button's and the gift code's, in the current language.
    void UpdateLabels();
    void OnLogin();

    Ref<Button> m_ButtonSound, m_ButtonMusic, m_ButtonVibrate, m_ButtonDragMode, m_ButtonTouchMode;
    /// On and off.
    std::array<Sprite, 2> m_StateSprites, m_DragModeSprites, m_TouchModeSprites;
    Ref<Button> m_ButtonLogin, m_ButtonGiftCode;
    Ref<Text> m_TextLogin, m_TextGiftCode;
    Ref<SceneObject> m_PanelGiftCode, m_LoadingEffect;
};

}  // namespace q7
