/// The main menu: opens the game's popups, keeps their badges, marks the map's selection and starts the tutorials.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Template.h"

namespace q7 {

class Button;
class UIHudMainMenu;
class UILevelInfo;
class UIMainControl2Button;
class UIMainControlButton;
class UISelectPlayModeController;

class PanelMainMenu : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { OnCheckNotification(); }

    void OnPlayLevel();
    void OnGetGemFree();
    void OnOpenVipBoard();
    void OnOpenBox();
    void OnOpenRankingBoard();
    void OnOpenInviteFriends();
    void OnOpenSubscription();
    void OnShowLeaderboard();
    void OnLoginFacebook();
    /// Returns to the title screen. A panel never gets the back key.
    void OnBack() override;
    void EnableTouch();
    void DisableTouch();
    /// From the instructor's speech until the screen that it points at has opened.
    bool IsShowTutorial() const { return _IsShowTutorial; }

    // For the campaign map.
    void UpdateView(float x);
    void SetSelectedEffect(Ref<UILevelInfo> node, bool isBoss);
    void CancleSelectedEffect();
    void SetLevelCurrent(Ref<UILevelInfo> node) { _UILevelInfoCurrent = node; }
    void SetAvatarPosition(Vec2 position);
    void ShowAvatar(bool shown);
    void SetGameModeMax(int difficulties);
    void ChangeViewGameModeByLevel();

private:
    void OnCheckingPopupToShowContent();
    void OnVideoSuccess();
    void UpdateGameMode();
    void OnCheckNotification();
    void OnUpdateAchievementHelper();
    void CheckDailyGiftShow();

    // The first-run tutorials: a speech, then a pointer on the one tab that can still be pressed.
    void GreetPlayer();
    void ShowTutUpgrade();
    void ShowTutUpgradeSkill();
    Routine ShowTut(int textID);
    void ShowTutCursorUpgrade();
    void ShowTutCursorUpgradeSkill();
    void SynchronizeDone();
    void DisableTouchButton();
    void EnableTouchButton();

    Ref<SceneObject> _EffectSelected;
    Ref<SceneObject> _EffectSelectedBoss;
    Ref<SceneObject> _Avatar;
    Ref<UIMainControlButton> _UIMainControlButton;
    Ref<UIMainControl2Button> _UIMainControlButton2;
    Ref<UISelectPlayModeController> _UISelectPlayModeController;
    Ref<UIHudMainMenu> _UIHudMainMenu;
    Ref<Button> _ButtonPlay, _ButtonVideoGame, _ButtonStarterPack, _ButtonVip, _ButtonBox, _Rank, _InviteFriend;
    Ref<SceneObject> _ContentLevel;
    Ref<SceneObject> _DisableTouchPanel;
    Template m_FxRewardPrefab;
    /// The node that carries the ring.
    Ref<UILevelInfo> _tmpUILevelInfo;
    Ref<UILevelInfo> _UILevelInfoCurrent;
    bool _IsShowTutorial = false;
};

}  // namespace q7
