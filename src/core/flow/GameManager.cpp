/*
 * Holds the one controller that outlives the scenes, drives its per-frame timers, and takes a
 * scene change through a fixed path. ChangeScene stores the target and the callback and starts
 * OnChangingScene, which covers the old scene with the loading screen, loads the new one in the
 * background and releases it. Its activation then reaches OnActiveSceneChanged, which settles the
 * music and the scene name and runs the callback. Until that step m_CurrentSceneName still names
 * the scene being left and _SceneNext the one to come, and m_IsChangingScene turns further
 * requests away.
 */
#include "core/flow/GameManager.h"

#include "core/assets/TextureStreamManager.h"
#include "core/audio/SoundManager.h"
#include "core/entities/IngameEntityManager.h"
#include "core/framework/EventManager.h"
#include "core/framework/SimplePool.h"
#include "core/framework/StateMachine.h"
#include "core/framework/Yielders.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/hooks/GameServiceManager.h"
#include "core/hooks/PushNotificationManager.h"
#include "core/ui/GUIManager.h"
#include "core/ui/PopupLoading.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "menus/main/UIMainControlButton.h"
#include "services/ads/AdsNetwork.h"
#include "services/crosspromo/CrossAdsManager.h"

namespace q7 {
namespace {

// Null until OnCreate has run, which is why IsGamePaused tests it before use.
Ref<GameManager> instance;

constexpr std::string_view kBossEventPointKey = "BossEventPoint";
constexpr int kLevelsPerWorld = 5;
/// Long enough to read the tip.
constexpr float kTipSeconds = 1;

/// A scene's kind shows in its name.
bool IsKind(std::string_view scene, std::string_view kind) {
    // Matches anywhere in the name, with case: "Level7" is of kind "Level", and so is any other
    // scene with that word in its name.
    return scene.find(kind) != std::string_view::npos;
}

// Can end slightly below zero: 0.01 s left and a frame of 0.02 s give -0.01. Test a cooldown with
// <= 0, not == 0.
void CountDown(float& seconds) {
    if (seconds > 0) seconds -= Time::Delta();
}

void PreloadCrossPromotion() {
    const std::string server = Platform::Service("crossAdsServer");
    // Without a configured server the address stays empty instead of turning into a bare file
    // path.
    const auto address = [&](const char* file) { return server.empty() ? server : server + file; };
    if (const Ref<CrossAdsManager> ads = CrossAdsManager::Instance()) {
        ads->Preload(address("/CrossAdsConfigAndroid_morvath_v1.1.19.txt"),
                     address("/CrossAdsConfigIOS_morvath_v1.0.4.txt"));
    }
}

int ShopTabFor(TRIAL_TYPE trial) {
    switch (trial) {
        case TRIAL_TYPE::SUB_SHIP: return 2;
        case TRIAL_TYPE::CORE_POWER: return 3;
        default: return 1;
    }
}

}  // namespace

bool IsGamePaused() {
    return instance && instance->IsPause;
}

Ref<GameManager> GameManager::Instance() {
    return instance;
}

GameManager::GameManager() : m_GameData(std::make_unique<GameData>()) {}

// Defined here, where GameData is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
GameManager::~GameManager() = default;

void GameManager::Describe(Fields& fields) {
    fields("m_GoldIcon", m_GoldIcon);
    fields("m_GemIcon", m_GemIcon);
    fields("m_StarIcon", m_StarIcon);
    fields("m_LifeIcon", m_LifeIcon);
    fields("m_ErrorIcon", m_ErrorIcon);
    fields("m_ItemSprites", m_ItemSprites);
    fields("m_fxRewardPrefab", m_fxRewardPrefab);
    fields("m_SubFont", m_SubFont);
    fields("m_AnalyticsManager", m_AnalyticsManager);
    fields("m_PushManager", m_PushManager);
    fields("m_GameServiceManager", m_GameServiceManager);
    fields.Method("OnHome", this, &GameManager::OnHome);
}

void GameManager::OnCreate() {
    instance = this;
    Self().MakePersistent();
    Application::KeepScreenAwake(true);
    // The catalogue has to be loaded before IsTestDevice is asked below, as the answer comes from
    // it.
    m_GameData->Load();
    dCurrent = Platform::Now();
    m_DeviceID = Platform::ThisDevice().Id();
    m_IsTestingDevice = m_GameData->IsTestDevice(m_DeviceID);
}

void GameManager::OnFirstFrame() {
    Scenes::Activated().Add({this, &GameManager::OnActiveSceneChanged});
    EventManager::StartListening("UpdateText", {this, &GameManager::UpdateText});
    PreloadCrossPromotion();
    m_PushManager->ScheduleDailyPush();
    // The current value doubles as the default, so a first run without the setting keeps what it
    // has.
    m_bossEventPoint = Platform::Settings().GetFloat(kBossEventPointKey, m_bossEventPoint);
}

void GameManager::OnFrame() {
    HandleDeveloperKeys();
    // Nothing here looks at IsPause, so the cooldowns go on running while the game is paused.
    CountDown(m_CurrentBoosterDropCooldown);
    HandleGoldKey();
    CountDown(m_DropCorePowerCooldown);
    CountDown(m_DropMainWeaponCooldown);
    CountDown(m_DropSubShipCooldown);
    if (IsReadyToCountTime) m_InStageTime += Time::Delta();
    CheckWin();
}

void GameManager::OnAppPause(bool paused) {
    // Saves on the way into the background only; a mobile system may end the app there without any
    // call to OnAppQuit.
    if (paused) Profile().SaveDataToLocal(false);
}

void GameManager::OnAppQuit() {
    EventManager::TriggerEvent("OnQuit");
}

void GameManager::OnDestroy() {
    Platform::Settings().SetFloat(kBossEventPointKey, m_bossEventPoint);
}

void GameManager::UpdateText() {
    m_GameData->LoadVipPackage();
}

void GameManager::ChangeToStartMenu() {
    TextureStreamManager::Instance()->LoadFirstSceneMaterials(
        {this, [this] {
             // Runs only when the materials are loaded, so the start menu does not appear without
             // them.
             ChangeScene("StartMenu", {this, &GameManager::OnStartMenuShown});
         }});
}

void GameManager::OnStartMenuShown() {
    GUIManager::Instance()->ShowUIPanel(UIID::START_MENU);
    // OnActiveSceneChanged leaves the loading screen alone for the start menu, so it is taken down
    // here, after the panel is up.
    GUIManager::Instance()->ShowLoading(false);
}

void GameManager::ChangeScene(std::string name, Callback callback) {
    // A refused request loses its callback as well; it is not queued.
    if (m_IsChangingScene) return;
    Log::Debug("Scene:{}", name);
    m_IsChangingScene = true;
    _SceneNext = std::move(name);
    m_ChangeSceneCallback = std::move(callback);
    // The game being left must not bring up its result in the next scene.
    StopTask(m_Ending);

    NormalUp();
    if (m_CurrentSceneName != "StartMenu") SoundManager::Instance()->StopAllBackgroundSound();
    IngameEntityManager::Instance()->ClearCharacterMap();
    GUIManager::Instance()->ClearAllOpenedPanelList();
    GUIManager::Instance()->ClearAllOpenedPopupList();
    if (const Ref<CrossAdsManager> ads = CrossAdsManager::Instance()) ads->HideFloatAds();
    Start(OnChangingScene());
}

Routine GameManager::OnChangingScene() {
    // Kept from before the waits, because it is needed again after them.
    const bool leavesLevel = IsKind(m_CurrentSceneName, "Level");
    if (IsKind(m_CurrentSceneName, "MainMenu")) SoundManager::Instance()->StopMenuBG();
    if (leavesLevel) {
        SoundManager::Instance()->StopIngameBG();
        if (AdsNetwork::Instance()) AdsNetwork::Instance()->HideBaner();
    }
    EventManager::TriggerEvent("StopFire");

    // The old scene runs on behind the loading screen and may slow time down, so these waits are unscaled.
    const Ref<PopupLoading> loading = GUIManager::Instance()->GetUICanvasByID<PopupLoading>(UIID::LOADING);
    if (loading && !IsKind(_SceneNext, "StartMenu")) {
        loading->SetTip(m_GameData->GetRandomTips());
        GUIManager::Instance()->ShowUIPopup(loading, true);
        co_await WaitUnscaled(kTipSeconds);
    }

    // Loads without activating: the scene stops at kReady until allowActivation is set at the end
    // of this routine.
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(_SceneNext, false);
    co_await Yielders::EndOfFrame();
    if (IsKind(_SceneNext, "MainMenu")) {
        m_GameState = GameState::MENU;
    } else if (!IsKind(_SceneNext, "StartMenu")) {
        m_GameState = GameState::INGAME;
        // Five levels share a world: level 5 gives (5 - 1) / 5 + 1 = 1, and level 6 gives 2. Game
        // scenes of another kind use world 1.
        const int world = IsKind(_SceneNext, "Level") ? (Profile().GetSelectedLevel() - 1) / kLevelsPerWorld + 1 : 1;
        co_await TextureStreamManager::Instance()->WaitForBackground(world);
    }
    if (leavesLevel) co_await WaitUnscaled(1);
    while (load->progress < SceneLoad::kReady) co_await Yielders::EndOfFrame();

    // Nothing that the old scene began meanwhile may outlive it.
    StopTask(m_Ending);
    // CheckWin resumes as soon as the change is over, so a check left on would judge the new scene
    // by the old one's state.
    IsCheckingWin = false;
    NormalUp();
    IngameEntityManager::Instance()->ClearCharacterMap();
    // Has to come before activation, so that pools created by the new scene are not released with
    // the old ones.
    SimplePool::Release();
    load->allowActivation = true;
}

void GameManager::OnActiveSceneChanged() {
    // Also called for the scenes that the title screen loads by itself; _SceneNext is still "StartMenu" then.
    if (_SceneNext.empty()) return;
    // Cleared before the callback runs, so that the callback may itself ask for another scene.
    m_IsChangingScene = false;
    GUIManager& gui = *GUIManager::Instance();
    if (const Ref<UICanvas> loading = gui.FindUICanvas(UIID::LOADING); loading && !IsKind(_SceneNext, "StartMenu"))
        loading->Hide();
    gui.ClearAllOpenedPopupList();

    if (IsKind(_SceneNext, "MainMenu")) {
        IsPause = false;
        SoundManager::Instance()->PlayMenuBG();
    } else if (IsKind(_SceneNext, "Level")) {
        // m_CurrentSceneName is still the scene just left, so this is the case of a restart or a
        // next level.
        if (IsKind(m_CurrentSceneName, "Level")) IsPause = false;
        SoundManager::Instance()->PlayIngameBG();
    }
    // The title screen names the scenes that it loads by itself once this has run.
    m_CurrentSceneName = _SceneNext;
    gui.FindMainCanvas();
    // Comes last, so that the callback finds the new scene name and the main canvas in place.
    m_ChangeSceneCallback();
}

void GameManager::OnHome() {
    // ChangeScene has the same guard, but by then the selections and the registry would already be
    // cleared.
    if (m_IsChangingScene) return;
    if (GetCurrentPlayMode() == PlayMode::PM_BOSS_EVENT) isPlayingBossEvent = false;
    Profile().ClearSelects();
    OnHomeNextMatch();
    ChangeScene("MainMenu", {this, &GameManager::OnHomeShown});
}

void GameManager::OnHomeNextMatch() {
    // The check goes off before the registry is emptied. No scene change is under way for a
    // rematch, so CheckWin would otherwise take the empty registry for a cleared level.
    IsCheckingWin = false;
    IngameEntityManager::Instance()->ClearCharacterMap();
}

void GameManager::OnHomeShown() {
    GUIManager& gui = *GUIManager::Instance();
    gui.ShowUIPanel(UIID::MAIN_MENU);
    gui.ShowUIPanel(UIID::MAIN_QUEST);
    EventManager::TriggerEvent("UpdateMainQuestContent");
    // Only a trial goes further: it leads to the shop tab for the part that was tried, and then
    // the mode returns to campaign so that the next visit does not open the shop again.
    if (GetCurrentPlayMode() != PlayMode::PM_TRIAL) return;

    if (gui.m_PanelMainButton)
        gui.m_PanelMainButton->GetComponent<UIMainControlButton>()->OnSelectUpgrade(
            ShopTabFor(Profile().GetTrialType()));
    Profile().SetPlayMode(PlayMode::PM_CAMPAIGN);
}

}  // namespace q7
