/// The main menu's play-mode tabs, and the difficulty buttons for the selected level.
#pragma once

#include <array>

#include "data/GameModes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Text;

class UISelectPlayModeController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void OnChangeToCampaignMode();
    void OnChangeToEndlessMode();
    void OnChangeToPvPMode();
    void OnChangeBossEventMode();
    /// 1 for normal, 2 for hard, 3 for crazy.
    void OnModeSelect(int mode);
    void UpdateViewByGameMode();
    void SetGameModeMax(int difficulties) { _modeMaxCurrent = difficulties; }
    void DisableTouchButton() { SetTouchable(false); }
    void EnableTouchButton() { SetTouchable(true); }

private:
    void ShowPage(Ref<Button> chosenTab, Ref<SceneObject> chosenPage, PlayMode mode);
    void SetTouchable(bool touchable);
    void Warning(std::string_view text);
    Routine FlashWarning();
    Routine FadeWarning(float from, float to, float seconds);

    /// Each has its label as the first child.
    Ref<Button> _ButtonCampaign, _ButtonEndless, _ButtonPvP, _ButtonBossEvent;
    Ref<SceneObject> _PanelCampaign, _PanelEndless, _PanelPvP, _PanelBossEvent;
    /// For the labels of the other tabs, and of the chosen one.
    std::array<Color, 2> _ColorTextMode;
    Ref<Button> _ButtonNormalMode, _ButtonHardMode, _ButtonCrazyMode;
    /// Available, selected and locked.
    std::array<Sprite, 3> _SpriteNormalMode, _SpriteHardMode, _SpriteCrazyMode;
    Ref<SceneObject> _PanelWarning;
    Ref<Text> _LabelWarning;
    int _modeMaxCurrent = 1;
    /// By difficulty: the click and squeeze have been given to the button.
    std::array<bool, 3> m_HasPressFeedback{};
};

}  // namespace q7
