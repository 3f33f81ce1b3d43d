#pragma once

#include <array>

#include "battle/popups/MissionRows.h"
#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;

/// What both pause popups offer: resume, home, the control mode, and the sound, music and vibration switches.
class PausePopup : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnClose() override;
    void OnClosed() override;

    virtual void Setup();
    void OnReusme() { OnClose(); }
    void OnHome();
    void OnChangeMode();
    void OnSound();
    void OnMusic();
    void OnVibrate();

protected:
    virtual std::string Title() const = 0;

private:
    /// The look when on or selected, then the other.
    using Looks = std::array<Sprite, 2>;

    void ShowControlMode();
    void ShowSwitches();

    Ref<SceneObject> m_ImageSelectedMode, m_OverlayPanel;
    Ref<Button> m_ButtonTouchMode, m_ButtonDragMode, m_ButtonSound, m_ButtonMusic, m_ButtonVibrate;
    Ref<Text> m_LabelLevel;
    Looks m_ButtonSoundSprites, m_ButtonTouchModeSprites, m_ButtonDragModeSprites;
    Callback m_ClosedCallback;
};

/// The pause of the campaign, which also lists the level's missions, and of the boss event.
class PopupPause : public PausePopup {
public:
    void Describe(Fields& fields) override;
    void Setup() override;

private:
    std::string Title() const override;

    MissionRows m_Rows;
    std::vector<Ref<SceneObject>> m_Missions;
};

/// The pause of the endless, trial and designer modes.
class PopupPauseEndless : public PausePopup {
private:
    std::string Title() const override;
};

}  // namespace q7
