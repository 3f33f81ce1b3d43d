#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "data/Economy.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace q7 {

class Button;
class DeclaredTween;
class Image;
class Text;
class UIHpBar;
class UIPanelNotificationIngame;
class UIPvPWarning;
class UIShieldTime;

/// The battle HUD. The game controller and the ship tell it what to show; its buttons pause the game and fire the skill
/// and the super pre-boosters.
class PanelIngame : public UICanvas {
public:
    static constexpr int kNormalBar = 1;
    static constexpr int kSuperBar = 2;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    /// Moves the camera's side borders to the edges of this layout.
    void UpdateBorder();

    // Buttons. One that makes no sense in the mode or after the game's end stays hidden.
    void ShowSkillButton(bool show);
    void ShowPauseButton(bool show);
    void ShowSuperPreBooster(bool show);
    void ShowPvPQuitButton(bool show);
    void UpdateSuperBoosterButton();
    void UpdateSkillButton();
    void OnActiveSkill();
    void OnActiveSuperShield();
    void OnActiveSuperBoom();
    void OnConfirmQuit();
    void OnWin();

    // Pause and slow mode
    void OnPause();
    /// Arms the back key after a moment, or disarms it at once.
    void SetReadyPause(bool ready);
    /// The finger has been lifted, or is back.
    void ActiveSlowMode(bool active);

    // Gauges
    void SetCurrentHpBar(float percent);
    void ShowUIHPBossBar(bool show);
    void ShowDestroyedEnemy(bool show) { m_PanelDestroyedEnemy->SetActive(show); }
    void UpdateBoosterBar(int level);
    void ChangeBoosterMode(int mode);
    void SetSkillCooldownTime(float fraction);
    void ActiveShieldTime(bool active);
    void SetShieldTimePer(int percent);

    // Banners
    void ShowWin();
    void ShowLose();
    void TurnOnPvPWarning(bool isWin);
    void TurnOffPvPWarning();
    void ShowBossWarningEffect();
    void ShowEffectGetDame();

    Ref<SceneObject> m_BlackPanel;
    Ref<Skeleton> m_WinEffect, m_DefeatEffect;
    /// The currency bar, for the shop and the loadout popup after a game.
    Ref<SceneObject> m_HUDInfo;
    bool IsSlowMode = false;
    bool IsReadyPause = true;

private:
    void LoopAfterIntro(Ref<Skeleton> rig, std::string_view loop);
    void ShowBanner(Skeleton& banner);
    void PlaceButtonsAtShip();
    void PlaceButtonsAtRest();
    Routine BlinkBooster(Ref<Animator> arc);
    /// Replaces the delayed call that `task` names.
    void Reschedule(TaskId& task, float seconds, Callback call);

    Ref<SceneObject> m_NormalBarGroup, m_SuperBarGroup;
    Ref<Button> m_ButtonPause, m_ButtonConfirmQuit;
    Ref<Image> m_SuperBarImage, m_SkillButtonImage, m_SkillCooldownButtonImage;
    std::vector<Ref<Animator>> m_BoosterImages;
    Ref<Text> m_LabelGold, m_LabelShieldAmount, m_LabelBoomAmount;
    Ref<SceneObject> m_ButtonSkill, m_ButtonSuperShield, m_ButtonSuperBoom;
    Ref<SceneObject> m_ButtonSkillLeftPosition, m_ButtonShieldLeftPosition, m_ButtonBoomLeftPosition;
    Ref<SceneObject> m_PanelDestroyedEnemy, m_LeftBorder, m_RightBorder, _effectDame;
    Ref<UIPvPWarning> m_UIPvPWarning;
    Ref<UIHpBar> m_UIHpBar;
    Ref<UIShieldTime> m_ShieldTime;
    Ref<UIPanelNotificationIngame> m_UIPanelNotifiQuest;
    Ref<DeclaredTween> m_HPProgressbarPulse;
    /// By core power.
    std::vector<Sprite> m_SkillButtonSprites;
    Template m_BossWarningPrefab;
    Ref<Skeleton> m_BossWarningEffect;

    int m_BoosterMode = kNormalBar;
    TaskId m_Arming = TaskId::None, m_WarningEnd = TaskId::None, m_FlashEnd = TaskId::None;
};

}  // namespace q7
