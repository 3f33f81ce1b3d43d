/*
 * Decides how a running game ends and leads it to its result popup. CheckWin polls until spawners
 * and enemies are gone and then sets out the second trigger, while a destroyed ship goes through
 * Judge to a revive offer or to Lose. Win and Lose settle rewards and records at once, then leave
 * the banner, the waits and the popup to a routine. IsWon and IsLoss let only the first result
 * count, and m_Ending holds the routine in progress so that a later decision can stop it.
 */
#include "battle/hud/PanelIngame.h"
#include "battle/popups/PopupAskRevive.h"
#include "battle/results/PopupBossModeResult.h"
#include "battle/results/PopupPvPResult.h"
#include "battle/results/PopupResult.h"
#include "battle/results/PopupResultEndless.h"
#include "battle/spawners/MapGroup.h"
#include "combat/ship/Fighter.h"
#include "combat/ship/Player.h"
#include "core/audio/SoundManager.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/flow/WinDetectingCollider.h"
#include "core/framework/Yielders.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/hooks/PushNotificationManager.h"
#include "core/ui/GUIManager.h"
#include "data/profile/ProfileManager.h"
#include "progression/quests/QuestManager.h"

namespace q7 {
namespace {

constexpr float kSlowTimeScale = 0.1f;
constexpr float kWinCheckInterval = 1;
// In seconds
constexpr float kVictoryLap = 2;
constexpr float kVictoryBanner = 2;
constexpr float kWreckTime = 3;
constexpr float kDefeatBanner = 3;
constexpr float kReviveShield = 3;
/// Having passed this many levels, the player is asked to allow notifications.
constexpr int kLevelsBeforeNotifications = 5;

// Needs the in-game panel to exist, as the pointer is not checked. Code that may run after the
// panel has gone has to ask GUIManager itself, as OnWaitingOpponentComplete does.
PanelIngame& Hud() {
    return *GUIManager::Instance()->GetPanelIngame();
}

void ShowHudButtons(bool show) {
    Hud().ShowSkillButton(show);
    Hud().ShowPauseButton(show);
    Hud().ShowSuperPreBooster(show);
}

// Revive brings back only the three buttons of ShowHudButtons; the duel's quit button stays
// hidden.
void ClearHud() {
    ShowHudButtons(false);
    Hud().ShowPvPQuitButton(false);
    Hud().m_BlackPanel->SetActive(false);
}

/// Sets a popup up and shows it in place of the current one.
template <class Popup, class... Args>
void Present(UIID id, Args... args) {
    // If the popup cannot be had, nothing is shown and the caller is not told.
    const Ref<Popup> popup = GUIManager::Instance()->GetUICanvasByID<Popup>(id);
    if (!popup) return;
    popup->Setup(args...);
    GUIManager::Instance()->ShowUIPopup(popup, true);
}

}  // namespace

void GameManager::SlowDown() {
    Time::SetScale(kSlowTimeScale);
}

void GameManager::NormalUp() {
    Time::SetScale(1);
}

void GameManager::AddScoresByHP(int maxHp) {
    // Integer division: 250 HP scores 25, and 7 HP would score 0 but is raised to 1.
    AddScores(std::max(maxHp / 10, 1));
}

void GameManager::AddScores(double scores) {
    // Having no ship counts like a dead one.
    if (const Ref<Fighter> ship = GetFighter(); ship && !ship->IsDead()) m_CurrentScores += scores;
}

void GameManager::UpdateQuestProgress(bool isWin) {
    if (GetCurrentPlayMode() == PlayMode::PM_CAMPAIGN)
        ProfileManager::Instance()->questManager->UpdateQuestProgress(isWin);
}

int GameManager::PayBossEventPoints() {
    if (GetCurrentPlayMode() != PlayMode::PM_BOSS_EVENT) return 0;
    // Drops the fraction: 1234.9 points pay 1234 gold. The result popup is given this same amount.
    const int gold = static_cast<int>(m_bossEventPointTemp);
    ProfileManager::Instance()->AddGold(gold, CURRENCY_CHANNEL::ONLINE);
    return gold;
}

// Noticing that the level is cleared

void GameManager::ActiveWinDetectingCollider(Vec3 position) {
    // Placed before it is switched on, so that it does not come alive at its old position.
    if (m_WinDetectCollider) m_WinDetectCollider->SetPosition(position);
    SetActiveWinDetectingCollider(true);
}

void GameManager::SetActiveWinDetectingCollider(bool active) {
    if (m_WinDetectCollider) m_WinDetectCollider->SetActive(active);
}

void GameManager::SetActiveWinDetectingCollider2(bool active) {
    if (m_WinDetectCollider2) m_WinDetectCollider2->SetActive(active);
}

void GameManager::StartWin() {
    const PlayMode mode = GetCurrentPlayMode();
    // Trials and boss events are not in this list, so they are checked like campaign levels.
    if (mode == PlayMode::PM_ENDLESS || mode == PlayMode::PM_ENDLESS_EDITOR || mode == PlayMode::PM_PVP) return;
    IsCheckingWin = true;
    // The first look comes a full interval after the start, not in the next frame.
    m_CheckingTime = kWinCheckInterval;
}

void GameManager::CheckWin() {
    // A scene change empties the registry, which would pass for a cleared level.
    if (!IsCheckingWin || m_IsChangingScene) return;
    // Counts scaled time: at the slow-motion scale of 0.1, the one-second interval lasts ten real
    // seconds.
    m_CheckingTime -= Time::Delta();
    if (m_CheckingTime > 0) return;
    m_CheckingTime = kWinCheckInterval;
    // Both have to be exhausted, since a gap between waves leaves no enemy alive while spawners
    // remain. A scene without a map group counts as having no spawners.
    if ((m_MapGroup && m_MapGroup->IsHasAnySpawner()) || IngameEntityManager::Instance()->HasAnyEnemyLive()) return;
    // Switched off first, so that the trigger is set out once and not again every second.
    IsCheckingWin = false;
    if (!IsLoss) SetupWin2();
}

void GameManager::SetupWin2() {
    if (m_WinDetectCollider2) m_WinDetectCollider2->SetPosition(CameraPosition() + kDown);
    SetActiveWinDetectingCollider2(true);
}

// Winning

void GameManager::Win() {
    // IsPreLose is not tested, so a win still counts while a revive offer is pending.
    if (IsWon || IsLoss) return;
    IsWon = true;
    // The last enemy may have gone down with the ship: there is nothing left to revive for.
    IsPreLose = false;
    // Stopping the routine covers an offer that is still waiting to appear; hiding the popup
    // covers one already on screen.
    StopTask(m_Ending);
    GUIManager::Instance()->HideUIPopupImmediate(GUIManager::Instance()->FindUICanvas(UIID::ASK_REVIVE));

    SoundManager::Instance()->PlayMissonComplete();
    NormalUp();
    Profile().ClearLoseStreak();
    const PlayMode mode = GetCurrentPlayMode();
    const int reward = PayBossEventPoints();
    const bool isLevel = mode != PlayMode::PM_PVP && mode != PlayMode::PM_TRIAL && mode != PlayMode::PM_BOSS_EVENT;
    // RecordPassedLevel pays a life, stores the score and notifies quests, so the order of this &&
    // matters: it must not run for duels, trials or boss events.
    const bool isNewlyPassed = isLevel && RecordPassedLevel();

    IngameEntityManager::Instance()->SendMessageToAllEnemy(Telegram::MoveOut());
    GetFighter()->Win();
    ClearHud();
    Hud().TurnOffPvPWarning();
    m_CameraController->Stop();
    // Asks once, when the count reaches five. Replaying a level while it stands at five does not
    // ask again, as nothing was newly passed.
    if (isNewlyPassed && Profile().GetLevelPass() == kLevelsBeforeNotifications) {
        m_PushManager->AskNotificationPermission();
        m_PushManager->ScheduleDailyPush();
    }
    // Kept in m_Ending so that ChangeScene can stop it if the player leaves before the popup.
    m_Ending = Start(OnWinning(reward));
}

bool GameManager::RecordPassedLevel() {
    ProfileManager& profiles = *ProfileManager::Instance();
    PlayerProfile& profile = Profile();
    const GameMode difficulty = GetCurrentGameMode();
    profile.AddLife(1);
    // Only a higher score is written; an equal or lower one leaves the record alone.
    if (profile.GetScoresByLevel(m_CurrentLevel, difficulty) < m_CurrentScores) {
        profile.SetScoresByLevel(m_CurrentLevel, difficulty, m_CurrentScores);
    }
    const bool isNew = profile.PassedLevel(profile.GetSelectedLevel());

    const std::string level = std::to_string(m_CurrentLevel);
    profiles.NotifIngameQuest(MissionTargetID::PASSED_LEVEL, "true");
    profiles.NotifOutsideQuest(MissionTargetID::PASSED_LEVEL, level);
    profiles.NotifOutsideQuest(MissionTargetID::PASSED_ONE_LEVEL, level);
    m_AnalyticsManager->LogEventWinLevel(m_CurrentLevel, difficulty);
    m_AnalyticsManager->SetLevelToUserProperty(m_CurrentLevel);
    UpdateQuestProgress(true);
    m_AnalyticsManager->LogGoldChannel(CURRENCY_CHANNEL::LEVEL, profile.GetInStageGoldEarn());
    return isNew;
}

Routine GameManager::OnWinning(int reward) {
    // Read once, before the waits and before the selections are cleared, so that the timing and
    // the popup go by the same mode.
    const PlayMode mode = GetCurrentPlayMode();
    // A duel goes straight to the banner, so its popup comes after 2 seconds and the others after
    // 4.
    if (mode != PlayMode::PM_PVP) co_await Yielders::Get(kVictoryLap);
    Hud().ShowWin();
    co_await Yielders::Get(kVictoryBanner);

    Profile().ClearSelects();
    switch (mode) {
        case PlayMode::PM_CAMPAIGN: Present<PopupResult>(UIID::RESULT, true); break;
        case PlayMode::PM_PVP: Present<PopupPvPResult>(UIID::PVP_RESULT, true, reward); break;
        case PlayMode::PM_BOSS_EVENT: Present<PopupBossModeResult>(UIID::BOSS_MODE_RESULT, true, reward); break;
        // Modes without a popup here, such as the trial, go back to the main menu directly.
        default: OnHome();
    }
    Hud().m_WinEffect->SetActive(false);
}

// Losing

void GameManager::LoseShip() {
    // The ship may die in slow mode, and there is no finger control left to end that.
    NormalUp();
    ClearHud();
    m_Player->Explode();
    m_CameraController->Stop();
}

// The ship is wrecked in every case; what follows depends on the revives left. If the game is
// already won, Lose returns at once and no offer is made.
void GameManager::Judge() {
    LoseShip();
    if (!IsGoodToRevive()) {
        Lose(kWreckTime);
    } else if (IsGoodToPause()) {
        // Set now and not when the popup appears, so that the game counts as nearly lost during
        // the three seconds in between.
        IsPreLose = true;
        m_Ending = Start(OnAskingRevive());
    }
}

void GameManager::WaitForWinner() {
    LoseShip();
    Lose(kWreckTime);
}

void GameManager::SpectatorOpponentComplete() {
    // Not stored in m_Ending, so Win and Lose do not stop it. It may wake when the panel has gone,
    // hence the check there.
    Start(OnWaitingOpponentComplete());
}

Routine GameManager::OnWaitingOpponentComplete() {
    co_await Yielders::Get(kWreckTime);
    if (const Ref<PanelIngame> hud = GUIManager::Instance()->GetPanelIngame()) hud->TurnOnPvPWarning(true);
}

bool GameManager::IsGoodToRevive() const {
    // With a maximum of 1, the first wreck gives 0 < 1 and an offer; after that revive 1 < 1 fails
    // and the next wreck loses.
    return GetCurrentPlayMode() != PlayMode::PM_BOSS_EVENT && m_TotalReviveThisGame < Profile().m_MaxReviveTime;
}

Routine GameManager::OnAskingRevive() {
    co_await Yielders::Get(kWreckTime);
    // The popup gets the number of revives already used, 0 for the first offer.
    Present<PopupAskRevive>(UIID::ASK_REVIVE, m_TotalReviveThisGame);
}

void GameManager::Revive() {
    // A rewarded video can outlast the offer.
    if (IsWon || IsLoss) return;
    ++m_TotalReviveThisGame;
    // From here the game may be paused again, and a later wreck can lead to a new offer.
    IsPreLose = false;
    m_CameraController->Go();
    ShowHudButtons(true);
    // Covers the ship for its first three seconds back, so that it is not lost again where it
    // fell.
    GetFighter()->ActiveBlueShield(kReviveShield);
    m_Player->Revive();
}

void GameManager::Lose(float waitingTime) {
    if (IsWon || IsLoss) return;
    IsLoss = true;
    // Without this the enemies' departure could still be taken for a cleared level.
    IsCheckingWin = false;
    const int reward = PayBossEventPoints();
    Profile().AddLoseStreak();
    // Ends a revive offer that has not appeared yet, before its handle is overwritten below.
    StopTask(m_Ending);
    m_Ending = Start(OnLosing(waitingTime, reward));
    Profile().ClearSelects();

    const int gold = Profile().GetInStageGoldEarn();
    switch (GetCurrentPlayMode()) {
        case PlayMode::PM_CAMPAIGN: m_AnalyticsManager->LogGoldChannel(CURRENCY_CHANNEL::LEVEL, gold); break;
        case PlayMode::PM_ENDLESS:
            m_AnalyticsManager->LogPlayEndlessTotalWave(m_TotalPassedWave);
            m_AnalyticsManager->LogGoldChannel(CURRENCY_CHANNEL::ENDLESS, gold);
            break;
        case PlayMode::PM_PVP: m_AnalyticsManager->LogLosePvP(); break;
        default: break;
    }
}

Routine GameManager::OnLosing(float waitingTime, int reward) {
    const PlayMode mode = GetCurrentPlayMode();
    UpdateQuestProgress(false);
    Hud().TurnOffPvPWarning();
    Hud().ShowPvPQuitButton(false);
    // After a wreck the popup comes after 3 + 3 = 6 seconds; a duel skips the first wait and takes
    // 3.
    if (mode != PlayMode::PM_PVP) co_await Yielders::Get(waitingTime);
    Hud().ShowLose();
    // Lose can be called without LoseShip, so the camera is stopped here too.
    m_CameraController->Stop();
    co_await Yielders::Get(kDefeatBanner);

    GUIManager& gui = *GUIManager::Instance();
    switch (mode) {
        case PlayMode::PM_CAMPAIGN:
            m_AnalyticsManager->LogEventLoseLevel(m_CurrentLevel, GetCurrentGameMode());
            Present<PopupResult>(UIID::RESULT, false);
            break;
        case PlayMode::PM_ENDLESS:
            m_AnalyticsManager->LogEventLoseEndless(m_InStageTime);
            Present<PopupResultEndless>(UIID::RESULT_ENDLESS);
            break;
        case PlayMode::PM_PVP: gui.ShowUIPopup(gui.GetUICanvasByID(UIID::PVP_RESULT), true); break;
        case PlayMode::PM_BOSS_EVENT: Present<PopupBossModeResult>(UIID::BOSS_MODE_RESULT, false, reward); break;
        // The trial and the designer's endless variant have no result popup and return to the main
        // menu.
        default: OnHome();
    }
    Hud().m_DefeatEffect->SetActive(false);
}

}  // namespace q7
