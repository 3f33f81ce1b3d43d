#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/popups/MissionRows.h"
#include "core/ui/UICanvas.h"
#include "data/Economy.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace q7 {

class Button;
class Image;
class ShieldAura;
class Skeleton;
class UIPreBooster;
class UISubShip;
class UISuperPrebooster;

/// The loadout popup before every game: difficulty, missions, pre-boosters and a preview of the ships. Its Play button
/// charges the lives and changes to the mode's scene.
class PopupMapDetails : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnClose() override;

    /// For the profile's selected mode and level.
    void Setup();
    void OnPlay();
    void OnPlayLevel();
    void NormalModeSelect() { SelectMode(GameMode::NORMAL); }
    void HardModeSelect() { SelectMode(GameMode::HARD); }
    void CrazyModeSelect() { SelectMode(GameMode::CRAZY); }
    void OnSelectLockedMode();
    void OnSelectPart();
    void OnGetGemFree();
    void OnJoinedLobby() { LoadingEffect->SetActive(false); }
    void SetLabelSkill1(const std::string& text);
    void SetLabelSkill2(const std::string& text);
    void SetLabelSkill3(const std::string& text);

    // Pre-boosters: PopupMapDetailsBoosters.cpp
    void UpdatePreBooster();
    void UpdateSuperPrebooster();
    void AddPreBooster(PreBoosterType type);
    void UsePreBooster(PreBoosterType type);
    void UnUsePreBooster(PreBoosterType type);

    // The preview: PopupMapDetailsPreview.cpp
    /// Stops the ships firing and removes their bullets.
    void ClearBullet();
    /// Gives a rig its skin at the end of the frame.
    static Routine OnChangingSkin(Ref<Skeleton> rig, std::string skin);
    Sprite SetSubSprite(std::string_view name) const;
    Sprite GetSpriteByName(std::string_view name) const;

    /// A game is being started.
    bool IsPlay = false;
    /// What the preview's ships fire, and where their bullets are drawn.
    Sprite m_SelectedBulletSprite, m_SelectedSubBulletSprite;
    Ref<SceneObject> m_BulletStage;

private:
    void ShowModePanels();
    void LoadGameModeMax();
    void LoadGameModeCurrent();
    void ShowDifficultyLocks();
    void SelectMode(GameMode mode);
    void LoadMission();
    void OnStartCampaignMode();
    void OnStartEndlessMode() { StartWithLife("EndlessMode"); }
    void OnStartEndlessPvPMode() { StartWithLife("EndlessPvPMode"); }
    void OnStartEndlessEditorMode() { StartWithLife("EndlessModeEditor"); }
    void OpenBossEventMode();
    /// Charges a life, flies it away and changes the scene.
    void StartWithLife(std::string scene, bool withBanner = false);
    void OnReselect();
    void OnVideoSuccess();

    void BindPreBoosters();
    void UpdatePreBoosterInfo(PreBoosterType type);
    Routine FadeInfo(float from, float to, float seconds);
    Routine ShowInfo();

    void LoadMainShip();
    void LoadSubShips();
    void LoadCorePower();

    // The lists of ships are in id order.
    std::vector<Ref<Skeleton>> m_MainShips;
    std::vector<Ref<SceneObject>> m_Tails, m_SubShip1Tails, m_SubShip2Tails;
    std::vector<Ref<Image>> m_SubShip;
    std::vector<Ref<UISubShip>> m_UISubShips1, m_UISubShips2;
    Ref<ShieldAura> m_ShieldAura;
    std::vector<Sprite> m_BulletSprites, m_SubShipSprites;
    Template m_BulletPrefab, m_Bullet12Prefab;

    Ref<SceneObject> _PanelButtonSelectMode;
    /// By GameMode.
    std::array<Ref<Button>, 3> m_ModeButtons, m_ModeLocks;
    Ref<SceneObject> m_PanelCampaignMission, m_PanelEndlessMission, m_PanelBossModeMission;
    std::vector<Ref<SceneObject>> m_Missions;
    MissionRows m_Rows;
    Ref<Text> m_LabelTitle, m_LabelScores, m_LabelPreBoosterInfo, m_LabelRemainingPremium;
    Ref<SceneObject> m_PremiumIcon;
    /// By PreBoosterType.
    std::vector<Ref<Button>> m_ButtonPreBoosters, m_ButtonAddPreBoosters;
    std::vector<Ref<UIPreBooster>> m_UIPreBoosters;
    std::array<Ref<UISuperPrebooster>, 2> m_UISuperBoosters;
    Ref<SceneObject> _Blocker, _ConsumeLifeEff, LoadingEffect;

    int _IndexLevelCurrent = 1;
    GameMode _GameModeCurrent = GameMode::NORMAL;
    /// The hardest difficulty that the level's stars have opened.
    GameMode _modeMaxCurrent = GameMode::NORMAL;
};

}  // namespace q7
