/*
 * Runs the screen before a game: it shows the ships, boosters, missions and difficulty, then
 * starts the chosen play mode. Setup reads the profile afresh, clears IsPlay and sets the level
 * that the difficulty code works on, so it has to run before a start. OnPlay checks lives and
 * branches by mode; a campaign level may first bring up an upgrade reminder. StartWithLife and
 * OpenBossEventMode take the lives, raise IsPlay and lead to the scene change. While IsPlay is up,
 * further requests to play, close or change difficulty do nothing.
 */
#include "battle/loadout/PopupMapDetails.h"

#include "battle/loadout/PopupReSelect.h"
#include "battle/loadout/PopupUpgradeRemind.h"
#include "battle/loadout/PreBoosterWidgets.h"
#include "battle/popups/PopupAskLife.h"
#include "battle/popups/PopupTools.h"
#include "battle/showcase/UISubShips.h"
#include "combat/ship/ShieldAura.h"
#include "core/framework/SimplePool.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/base/Strings.h"
#include "services/ads/AdsAll.h"
#include "services/ads/AdsNetwork.h"

namespace q7 {

namespace {

// StartWithLife takes one life, a boss event three. When changing this, look at
// IsEnoughLifeToPlayBossMode too, since it guards the charge.
constexpr int kBossEventLives = 3;
constexpr int kFreeGems = 20;
// Only y differs between start and end, so the icon travels 82 units in a straight line.
constexpr Vec2 kLifeIconStart{-67, 23};
constexpr Vec2 kLifeIconEnd{-67, 105};
constexpr float kLifeIconSeconds = 0.5f;
// The layers of a difficulty button's animator.
constexpr int kOpenLayer = 1;
// Its weight is the opposite of the open layer's, so one of the two looks shows at a time.
constexpr int kLockedLayer = 2;

// The values serve both as indexes into m_ModeButtons and as ranks in comparisons, so they must
// run 0, 1, 2 from easiest to hardest.
constexpr std::array kDifficulties{GameMode::NORMAL, GameMode::HARD, GameMode::CRAZY};

void AskForLives() {
    OpenPopupOver<PopupAskLife>(UIID::ASK_LIFE);
}

void ChangeToPlayScene(std::string scene, bool withBanner) {
    // Only the campaign offers a difficulty, but enemies and their gold follow it in every mode.
    if (Profile().GetCurrentPlayMode() != PlayMode::PM_CAMPAIGN) Profile().SetCurrentGameMode(GameMode::NORMAL);
    // Captured by value, because this function may have returned by the time the scene change
    // calls it.
    const auto showHud = [withBanner] {
        Gui().ShowUIPanel(UIID::INGAME);
        if (!withBanner) return;
        Log::Debug("################################ Show Banner #################3");
        AdsNetwork::Instance()->ShowBaner();
    };
    GameManager& game = *GameManager::Instance();
    // The callback is bound to the game manager rather than the popup, which may go with the old
    // scene.
    game.ChangeScene(std::move(scene), {&game, showHud});
}

}  // namespace

void PopupMapDetails::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_MainShips", m_MainShips);
    fields("m_Tails", m_Tails);
    fields("m_SubShip", m_SubShip);
    fields("m_SubShip1Tails", m_SubShip1Tails);
    fields("m_SubShip2Tails", m_SubShip2Tails);
    fields("m_UISubShips1", m_UISubShips1);
    fields("m_UISubShips2", m_UISubShips2);
    fields("m_ShieldAura", m_ShieldAura);
    fields("m_BulletSprites", m_BulletSprites);
    fields("m_SubShipSprites", m_SubShipSprites);
    fields("m_BulletPrefab", m_BulletPrefab);
    fields("m_Bullet12Prefab", m_Bullet12Prefab);
    fields("m_BulletStage", m_BulletStage);
    fields("_PanelButtonSelectMode", _PanelButtonSelectMode);
    // Slot 0 is normal, 1 hard and 2 crazy, for the buttons and the locks alike; another order
    // would pair a mode with the wrong button.
    fields("_ButtonNormalMode", m_ModeButtons[0]);
    fields("_ButtonHardMode", m_ModeButtons[1]);
    fields("_ButtonCrazyMode", m_ModeButtons[2]);
    fields("_ButtonNormalModeLock", m_ModeLocks[0]);
    fields("_ButtonHardModeLock", m_ModeLocks[1]);
    fields("_ButtonCrazyModeLock", m_ModeLocks[2]);
    fields("m_PanelCampaignMission", m_PanelCampaignMission);
    fields("m_PanelEndlessMission", m_PanelEndlessMission);
    fields("m_PanelBossModeMission", m_PanelBossModeMission);
    fields("m_Missions", m_Missions);
    fields("m_LabelMissions", m_Rows.labels);
    fields("m_MissionCompletedImage", m_Rows.stars);
    fields("_StateCompleteMisson", m_Rows.rewards);
    fields("m_LabelTitle", m_LabelTitle);
    fields("m_LabelScores", m_LabelScores);
    fields("m_LabelPreBoosterInfo", m_LabelPreBoosterInfo);
    fields("m_LabelRemainingPremium", m_LabelRemainingPremium);
    fields("m_PremiumIcon", m_PremiumIcon);
    fields("m_ButtonPreBoosters", m_ButtonPreBoosters);
    fields("m_ButtonAddPreBoosters", m_ButtonAddPreBoosters);
    fields("m_UISuperBoosters", m_UISuperBoosters);
    fields("_Blocker", _Blocker);
    fields("_ConsumeLifeEff", _ConsumeLifeEff);
    fields("LoadingEffect", LoadingEffect);
    fields.Method("Setup", this, &PopupMapDetails::Setup);
    fields.Method("OnPlay", this, &PopupMapDetails::OnPlay);
    fields.Method("OnSelectPart", this, &PopupMapDetails::OnSelectPart);
    fields.Method("OnGetGemFree", this, &PopupMapDetails::OnGetGemFree);
}

void PopupMapDetails::OnCreate() {
    Init(false);
    EventManager::StartListening("Resetup", {this, &PopupMapDetails::Setup});
    // PopupBuyPrebooster sends this after a sale.
    EventManager::StartListening("UpdatePreBooster", {this, &PopupMapDetails::UpdatePreBooster});
    // This event goes straight to OnPlayLevel, past the checks for lives and ship strength in
    // OnPlay.
    EventManager::StartListening("PlayLevel", {this, &PopupMapDetails::OnPlayLevel});
    BindPreBoosters();
}

void PopupMapDetails::OnEnable() {
    // Works from the limit that LoadGameModeMax last found; Setup brings it up to date for the
    // campaign.
    ShowDifficultyLocks();
}

void PopupMapDetails::OnFirstFrame() {
    // Makes 30 ordinary bullets and 5 slashes in advance, so the ships on show need not create
    // them while firing.
    SimplePool::Preload(m_BulletPrefab, 30, UIBullet::kPool);
    SimplePool::Preload(m_Bullet12Prefab, 5, UIBullet::kSlashPool);
    OnPress(m_ModeButtons[0], {this, &PopupMapDetails::NormalModeSelect});
    OnPress(m_ModeButtons[1], {this, &PopupMapDetails::HardModeSelect});
    OnPress(m_ModeButtons[2], {this, &PopupMapDetails::CrazyModeSelect});
    for (const Ref<Button>& lock : m_ModeLocks) OnPress(lock, {this, &PopupMapDetails::OnSelectLockedMode});
}

void PopupMapDetails::OnDisable() {
    // StartWithLife raises both, and OnClose leaves the blocker up in the main menu, so they are
    // lowered here for the next time.
    _Blocker->SetActive(false);
    _ConsumeLifeEff->SetActive(false);
}

void PopupMapDetails::Setup() {
    PlayerProfile& profile = Profile();
    EventManager::TriggerEvent("HideCrossAds");
    if (!IsInMainMenu()) Gui().ShowPanelMainButtons(true);

    const int premiumGames = profile.GetTotalPremiumSelectGame();
    if (premiumGames > 0) {
        // While premium games remain, each Setup selects the default parts over the player's own.
        // The list runs main, sub, shield, so index 2 goes to the shield; at throws if it is
        // shorter than three.
        const std::vector<int> parts = profile.GetDefaultSelectedParts();
        ProfileManager::Instance()->SelectMainPart(parts.at(0));
        ProfileManager::Instance()->SelectShieldPart(parts.at(2));
        ProfileManager::Instance()->SelectSubPart(parts.at(1));
    }
    m_PremiumIcon->SetActive(premiumGames > 0);
    m_LabelRemainingPremium->SetActive(premiumGames > 0);
    m_LabelRemainingPremium->SetNumber(premiumGames);

    // Must come before ShowModePanels, which takes the title and the difficulty limit from this
    // level.
    _IndexLevelCurrent = profile.GetSelectedLevel();
    // Boosters picked on an earlier visit are dropped, so each Setup starts with none chosen.
    profile.ClearActiveSuperBooster();
    profile.ClearUsingPreBooster();
    // An earlier start leaves this raised, and OnPlay, OnClose and SelectMode would then return at
    // once.
    IsPlay = false;
    _Blocker->SetActive(false);

    LoadMainShip();
    LoadSubShips();
    LoadCorePower();
    LoadMission();
    UpdatePreBooster();
    UpdateSuperPrebooster();
    m_LabelPreBoosterInfo->SetText(GameText(BattleText::kPickBoosters));
    m_LabelPreBoosterInfo->SetAlpha(1);
    m_LabelPreBoosterInfo->SetActive(true);
    ShowModePanels();
}

void PopupMapDetails::ShowModePanels() {
    const PlayMode mode = Profile().GetCurrentPlayMode();
    switch (mode) {
        case PlayMode::PM_CAMPAIGN:
            m_LabelTitle->SetText(LevelTitle(_IndexLevelCurrent));
            ShowFirst(m_Missions, MissionRows::kCount);
            LoadGameModeMax();
            LoadGameModeCurrent();
            break;
        case PlayMode::PM_PVP:
            m_LabelTitle->SetText(ToUpper(GameText(BattleText::kDuel)));
            // A duel borrows the campaign panel but hides its mission rows.
            ShowFirst(m_Missions, 0);
            break;
        case PlayMode::PM_ENDLESS: m_LabelTitle->SetText(ToUpper(GameText(BattleText::kEndless))); break;
        case PlayMode::PM_BOSS_EVENT: m_LabelTitle->SetText(GameText(BattleText::kBossEventTitle)); break;
        // The editor and trial modes leave the title and panels as they were.
        default: return;
    }
    m_PanelBossModeMission->SetActive(mode == PlayMode::PM_BOSS_EVENT);
    m_PanelCampaignMission->SetActive(mode == PlayMode::PM_CAMPAIGN || mode == PlayMode::PM_PVP);
    m_PanelEndlessMission->SetActive(mode == PlayMode::PM_ENDLESS);
    _PanelButtonSelectMode->SetActive(mode == PlayMode::PM_CAMPAIGN);
}

void PopupMapDetails::LoadGameModeMax() {
    const auto [normal, hard, crazy] = Profile().GetStarProgressByLevel(_IndexLevelCurrent);
    // A star on one difficulty opens the next. Three stars on normal and none on hard give HARD;
    // one star on hard gives CRAZY, whatever normal holds. Stars on crazy play no part.
    _modeMaxCurrent = hard > 0 ? GameMode::CRAZY : normal > 0 ? GameMode::HARD : GameMode::NORMAL;
    ShowDifficultyLocks();
}

void PopupMapDetails::LoadGameModeCurrent() {
    _GameModeCurrent = Profile().GetSelectedGameModeByLevel(_IndexLevelCurrent);
    // A button that cannot be pressed looks chosen. The locked ones lie under their locks.
    for (const GameMode mode : kDifficulties) {
        // The chosen mode counts as open even above the limit. With the limit at NORMAL and HARD
        // chosen, normal can be pressed, hard is off because it is chosen, and crazy is off
        // because it is closed.
        const bool isOpen = mode <= std::max(_modeMaxCurrent, _GameModeCurrent);
        m_ModeButtons[static_cast<size_t>(mode)]->interactable = isOpen && mode != _GameModeCurrent;
    }
}

void PopupMapDetails::ShowDifficultyLocks() {
    for (const GameMode mode : kDifficulties) {
        const Ref<Animator> look = m_ModeButtons[static_cast<size_t>(mode)]->GetComponent<Animator>();
        const bool isOpen = mode <= _modeMaxCurrent;
        look->SetLayerWeight(kOpenLayer, isOpen ? 1 : 0);
        look->SetLayerWeight(kLockedLayer, isOpen ? 0 : 1);
    }
}

void PopupMapDetails::SelectMode(GameMode mode) {
    // The limit is checked here as well as on the button, and IsPlay keeps the difficulty fixed
    // once a start has begun.
    if (mode > _modeMaxCurrent || IsPlay) return;
    // Stored first, because both loads below read the mode back from the profile.
    Profile().SetSelectedGameModeByLevel(_IndexLevelCurrent, mode);
    LoadGameModeCurrent();
    LoadMission();
}

void PopupMapDetails::OnSelectLockedMode() {
    ShowRefusal(GameText(MenuText::kNotice), GameText(BattleText::kDifficultyLocked), false);
}

void PopupMapDetails::LoadMission() {
    const PlayerProfile& profile = Profile();
    const int level = profile.GetSelectedLevel();
    // Read here too, because Setup calls this before ShowModePanels, and only the campaign loads
    // the mode there.
    _GameModeCurrent = profile.GetSelectedGameModeByLevel(level);
    for (int mission = 0; mission < MissionRows::kCount; ++mission) {
        m_Rows.ShowReceived(mission, m_Rows.Fill(mission, level, _GameModeCurrent));
    }

    const PlayMode mode = profile.GetCurrentPlayMode();
    // Stays 0 in the other modes, such as the boss event. Endless and duel share one record.
    double best = 0;
    if (mode == PlayMode::PM_CAMPAIGN) best = profile.GetScoresByLevel(level, _GameModeCurrent);
    if (mode == PlayMode::PM_ENDLESS || mode == PlayMode::PM_PVP) best = profile.m_EndlessHighestScores;
    // The cast drops the fraction, so 1234.9 shows as 1234.
    m_LabelScores->SetNumber(static_cast<long long>(best));
}

void PopupMapDetails::OnPlay() {
    if (IsPlay) return;
    const PlayMode mode = Profile().GetCurrentPlayMode();
    // A duel starts without this check. A boss event passes it and then faces a stricter one of
    // its own in OpenBossEventMode.
    if (mode != PlayMode::PM_PVP && !Profile().IsEnoughLifeToPlay()) {
        AskForLives();
        return;
    }
    switch (mode) {
        case PlayMode::PM_CAMPAIGN: OnStartCampaignMode(); break;
        case PlayMode::PM_ENDLESS: OnStartEndlessMode(); break;
        case PlayMode::PM_PVP: OnStartEndlessPvPMode(); break;
        case PlayMode::PM_ENDLESS_EDITOR: OnStartEndlessEditorMode(); break;
        case PlayMode::PM_BOSS_EVENT: OpenBossEventMode(); break;
        // A trial starts from the upgrade shop.
        case PlayMode::PM_TRIAL: break;
    }
}

void PopupMapDetails::OnStartCampaignMode() {
    const PlayerProfile& profile = Profile();
    // A level without a condition is logged and then counts as fit to play.
    const LevelCondition* condition = Catalogue().GetLevelCondition(profile.GetSelectedLevel());
    if (!condition) Log::Warning("Level {} has no ship requirement", profile.GetSelectedLevel());
    const bool isTooWeak = condition && !condition->IsGoodToPlay(profile.GetCurrentPartLevel(PartType::MAIN),
                                                                 profile.GetCurrentPartLevel(PartType::SUB));
    // The reminder needs both weak ships and the profile's consent; otherwise the level starts at
    // once. Opening it takes no life, since that happens in StartWithLife.
    if (isTooWeak && profile.IsGoodToShowUpgradeRemind()) {
        OpenPopupOver<PopupUpgradeRemind>(UIID::UPGRADE_REMIND, profile.GetSelectedLevel());
    } else {
        OnPlayLevel();
    }
}

void PopupMapDetails::OnPlayLevel() {
    // Checked again because the PlayLevel event does not come through OnPlay, and a second start
    // would take another life.
    if (IsPlay) return;
    // Makes the difficulty chosen on this screen the one the game runs with. ChangeToPlayScene
    // keeps it for the campaign.
    Profile().SetCurrentGameMode(_GameModeCurrent);
    StartWithLife("Level_Scene", true);
}

void PopupMapDetails::StartWithLife(std::string scene, bool withBanner) {
    Profile().ConsumeLife(1);
    SoundManager::Instance()->PlayButtonClick();
    // Raised before the animation, so that presses during its half second cannot start a second
    // game.
    IsPlay = true;

    _Blocker->SetActive(true);
    // The last flight left the icon at its end point, so it is put back first.
    _ConsumeLifeEff->Rect().SetAnchoredPosition(kLifeIconStart);
    _ConsumeLifeEff->SetActive(true);
    // Runs when the tween completes, after this method has returned, so it takes over the scene
    // name by move.
    const Callback leave{this, [this, scene = std::move(scene), withBanner] {
                             _ConsumeLifeEff->SetActive(false);
                             ChangeToPlayScene(scene, withBanner);
                         }};
    Tween::AnchoredMove(_ConsumeLifeEff, kLifeIconEnd, kLifeIconSeconds).WithEase(Ease::Linear).OnComplete(leave);
}

void PopupMapDetails::OpenBossEventMode() {
    if (!Profile().IsEnoughLifeToPlayBossMode()) {
        AskForLives();
        return;
    }
    // The lives go at once, and the scene changes without the icon's flight.
    Profile().ConsumeLife(kBossEventLives);
    GameManager::Instance()->m_AnalyticsManager->LogPlayBossMode();
    GameManager::Instance()->isPlayingBossEvent = true;
    // Set before ChangeToPlayScene, which reads the play mode and, for anything but the campaign,
    // sets the difficulty to NORMAL.
    Profile().SetPlayMode(PlayMode::PM_BOSS_EVENT);
    SoundManager::Instance()->PlayButtonClick();
    IsPlay = true;
    ChangeToPlayScene("BossEventMode", false);
}

void PopupMapDetails::OnClose() {
    // The lives are already spent once a start is under way, so closing is refused.
    if (IsPlay) return;
    _Blocker->SetActive(true);
    if (!IsInMainMenu()) {
        ClearBullet();
        // Outside the main menu the popup is destroyed instead of closed. Nothing after this line
        // touches a member, and it should stay that way.
        Destroy(this);
        GameManager::Instance()->OnHome();
        return;
    }
    if (Profile().GetCurrentPlayMode() == PlayMode::PM_CAMPAIGN) EventManager::TriggerEvent("UpdateGameMode");
    UICanvas::OnClose();
    SoundManager::Instance()->PlayButtonClick();
    ClearBullet();
}

void PopupMapDetails::OnSelectPart() {
    SoundManager::Instance()->PlayButtonClick();
    ClearBullet();
    OnReselect();
}

// Opens the popup without the click sound and the clearing of bullets that OnSelectPart adds.
void PopupMapDetails::OnReselect() {
    OpenPopup<PopupReSelect>(UIID::RESELECT);
}

void PopupMapDetails::OnGetGemFree() {
    // No gems are given here; the grant waits in OnVideoSuccess, which is handed over as the
    // callback.
    AdsAll::Instance()->ShowVideoCallBack({this, &PopupMapDetails::OnVideoSuccess});
}

void PopupMapDetails::OnVideoSuccess() {
    // The grant and the message use the same constant, so the player is told the amount added.
    ProfileManager::Instance()->AddGem(kFreeGems, CURRENCY_CHANNEL::WATCH_VIDEO);
    ShowReceivedMessage(kFreeGems, MenuText::kGems, GameManager::Instance()->m_GemIcon);
}

// Writes over the label of the first mission row, as the next two do for the second and third. If
// the scene binds too few labels, at throws.
void PopupMapDetails::SetLabelSkill1(const std::string& text) {
    m_Rows.labels.at(0)->SetText(text);
}

void PopupMapDetails::SetLabelSkill2(const std::string& text) {
    m_Rows.labels.at(1)->SetText(text);
}

void PopupMapDetails::SetLabelSkill3(const std::string& text) {
    m_Rows.labels.at(2)->SetText(text);
}

}  // namespace q7
