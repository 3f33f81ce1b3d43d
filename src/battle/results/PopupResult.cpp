/*
 * Presents a campaign level's result in two stages. Setup, called before the popup is shown, fixes
 * the level, title and buttons; OnOpened adds the difficulty and the counter targets, then lets
 * the base start the count. The mission rows play in a routine of their own beside the counters.
 */
#include "battle/results/PopupResult.h"

#include "battle/popups/PopupTools.h"
#include "battle/spawners/MapGroup.h"
#include "core/framework/Yielders.h"
#include "progression/quests/QuestManager.h"
#include "services/ads/AdsNetwork.h"

namespace q7 {

namespace {

constexpr float kMissionWait = 0.5f;
constexpr int kFramesPerQuarterTurn = 10;

/// By GameMode.
constexpr std::array kDifficultyColors{BattleColor::kGreen, BattleColor::kYellow, BattleColor::kRed};

int DestroyedPercent() {
    const QuestManager& quests = *ProfileManager::Instance()->questManager;
    // The mission does not count in a level whose star was held before this game.
    if (quests.IsJustFinished(MissionTargetID::DESTROY_ALL) != 1) return quests.m_DestroyAllQuest.GetProgressPercent();
    const int total = GameManager::Instance()->m_MapGroup->m_TotalEnemy;
    // Multiplied before the whole-number division, or the quotient would drop to 0 first: 45 of 60
    // gives 4500 / 60 = 75. A level without enemies gives 0.
    return total > 0 ? std::min(100, Profile().m_LastDestroyedEnemyAmount * 100 / total) : 0;
}

}  // namespace

void PopupResult::Describe(Fields& fields) {
    RunResultPopup::Describe(fields);
    fields("_DoubleGoldSignal", _DoubleGoldSignal);
    fields("_txtLevel", _txtLevel);
    fields("_txtModePlay", _txtModePlay);
    fields("_btNext", _btNext);
    fields("m_LabelMissions", m_Rows.labels);
    fields("m_ImageCompletedMissions", m_Rows.stars);
    fields("_StateMissionReward", m_Rows.rewards);
}

void PopupResult::OnFirstFrame() {
    RunResultPopup::OnFirstFrame();
    OnPress(_btNext, {this, &PopupResult::OnNext});
}

void PopupResult::Setup(bool isWin) {
    // Needed this early because the title and the log below use it, and OnOpened looks up the
    // difficulty by it before calling the base.
    currentLevel = GameManager::Instance()->m_CurrentLevel;
    ShowTitle(isWin);
    _btNext->SetActive(isWin);
    if (!isWin) {
        _btShop->SetActive(true);
        ShowUpgradeBadge();
    }
    Platform::Analytics().LogEvent("LevelResult", isWin ? "win" : "fail", std::to_string(currentLevel));
    _DoubleGoldSignal->SetActive(Profile().IsUsingPreBooster(PreBoosterType::DOUBLE_COIN));
    _txtLevel->SetText(LevelTitle(currentLevel));
    ResetCounters();
    InitMainQuest();
}

void PopupResult::OnOpened() {
    const int difficulty = static_cast<int>(Profile().GetSelectedGameModeByLevel(currentLevel));
    // The mode's number is an offset from the first difficulty text: 0 gives text 1 in green, 2
    // gives text 3 in red. The three texts must stay consecutive and in the order of the colours;
    // a mode beyond them makes at() throw.
    _txtModePlay->SetText(GameText(BattleText::kNormal + difficulty));
    _txtModePlay->color = kDifficultyColors.at(difficulty);
    _txtModePlay->SetActive(true);

    // The targets must be in place before the base method, which starts counting towards them.
    InitResult(DestroyedPercent(), Profile().GetInStageGoldEarn());
    RunResultPopup::OnOpened();
}

void PopupResult::OnReplay() {
    AdsNetwork::Instance()->HideBaner();
    RunResultPopup::OnReplay();
}

void PopupResult::OnOpenUpgradeShop() {
    AdsNetwork::Instance()->HideBaner();
    RunResultPopup::OnOpenUpgradeShop();
}

Routine PopupResult::CountUp() {
    // Started, not awaited, so the rows and the counters run together. CountUp ends with the
    // counters and does not wait for the rows.
    Start(ShowMissions());
    OnShowCrossAds();
    co_await CountAll("%");
}

/// Row by row, each with its gold written as it is reached.
Routine PopupResult::ShowMissions() {
    for (int mission = 0; mission < MissionRows::kCount; ++mission) {
        if (!m_Rows.Fill(mission, Profile().GetSelectedLevel(), Profile().GetCurrentGameMode())) {
            m_Rows.ShowReceived(mission, false);
            // Skips the wait below too, so an unfilled row causes no gap.
            continue;
        }
        const int outcome =
            ProfileManager::Instance()->questManager->IsJustFinished(static_cast<MissionTargetID>(mission));
        // Outcome 0 is a star won in this game, and its reward is turned over before the player's
        // eyes. The flip is not awaited: it lasts 10 + 21 = 31 frames, about 0.52 seconds at 60
        // frames a second, so it can still be running when the next row starts. Each flip touches
        // its own row alone.
        if (outcome == 0) Start(FlipReward(mission));
        // A star held before this game gets its mark at full size, without the flip.
        if (outcome == 1) {
            m_Rows.ShowReceived(mission, true);
            m_Rows.ReceivedMark(mission)->SetLocalScale({1, 1, 1});
        }
        co_await Yielders::Get(kMissionWait);
    }
}

/// The amount folds away, then the mark turns over from upside down.
Routine PopupResult::FlipReward(int mission) {
    m_Rows.ShowReceived(mission, false);
    for (int frame = kFramesPerQuarterTurn; frame > 0; --frame) {
        // The height goes 1, 0.9 and so on down to 0.1. The cast keeps the division from being
        // done in whole numbers, which would give 0 after the first frame.
        m_Rows.Amount(mission)->SetLocalScale({1, static_cast<float>(frame) / kFramesPerQuarterTurn, 1});
        co_await WaitFrame();
    }
    m_Rows.ShowReceived(mission, true);
    // The height runs from -1 through 0 to 1, so the mark ends upright at full size.
    for (int frame = -kFramesPerQuarterTurn; frame <= kFramesPerQuarterTurn; ++frame) {
        m_Rows.ReceivedMark(mission)->SetLocalScale({1, static_cast<float>(frame) / kFramesPerQuarterTurn, 1});
        co_await WaitFrame();
    }
}

}  // namespace q7
