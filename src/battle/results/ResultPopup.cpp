/*
 * Counts a game's results up and decides what comes between the popup and the next screen. Derived
 * popups set the targets, OnOpened starts CountUpOnce, and that awaits the derived CountUp, which
 * is built from the counting routines here. OnHome and OnReplay pass their next step to Leave,
 * which hands it to the rating prompt or the interstitial; the next match and the upgrade shop go
 * ahead directly.
 */
#include "battle/results/ResultPopup.h"

#include "battle/hud/PanelIngame.h"
#include "battle/loadout/PopupMapDetails.h"
#include "battle/popups/PopupTools.h"
#include "core/framework/Yielders.h"
#include "engine/animation/Tween.h"
#include "menus/dialogs/PopupRateGame.h"
#include "services/ads/AdsManager.h"

namespace q7 {

namespace {

constexpr const char* kPlayCountKey = "PlayCount";
constexpr int kLevelsPerWorld = 5;
constexpr int kCountSteps = 10;
constexpr float kStepSeconds = 0.05f;

}  // namespace

void ResultPopup::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TitleAnimation", m_TitleAnimation);
    fields("_txtTime", _txtTime);
    fields("_txtScore", _txtScore);
    fields("_txtKillEnemy", _txtKillEnemy);
    fields("_txtGold", _txtGold);
    fields("_btHome", _btHome);
    fields("_btReplay", _btReplay);
    fields("_btShop", _btShop);
    fields.Method("OnNext", this, &ResultPopup::OnNext);
    fields.Method("OnReplay", this, &ResultPopup::OnReplay);
    fields.Method("OnHomeNxtMatch", this, &ResultPopup::OnHomeNxtMatch);
    fields.Method("OnOpenUpgradeShop", this, &ResultPopup::OnOpenUpgradeShop);
}

void ResultPopup::OnFirstFrame() {
    OnPress(_btHome, {this, &ResultPopup::OnHome});
    // A popup may come without a replay or shop button, but the home button must exist.
    if (_btReplay) OnPress(_btReplay, {this, &ResultPopup::OnReplay});
    if (_btShop) OnPress(_btShop, {this, &ResultPopup::OnOpenUpgradeShop});
}

void ResultPopup::OnOpened() {
    // Refreshed even when the count is over, because IsRatingDue reads it on leaving.
    currentLevel = GameManager::Instance()->m_CurrentLevel;
    if (isShowed) return;
    // A count still running would write to the same labels as the new one.
    StopAllRoutines();
    Start(CountUpOnce());
}

/// A count that another popup cuts short starts over, or the counters would stay too low.
Routine ResultPopup::CountUpOnce() {
    co_await CountUp();
    isShowed = true;
}

void ResultPopup::OnHome() {
    Leave({GameManager::Instance(), &GameManager::OnHome});
}

void ResultPopup::OnHomeNxtMatch() {
    GameManager::Instance()->OnHomeNextMatch();
}

void ResultPopup::OnReplay() {
    Leave({this, [] {
               ShowHudInfo();
               OpenPopup<PopupMapDetails>(UIID::MAP_DETAILS);
           }});
}

// Does not pass through Leave, so no play is counted here and neither prompt nor interstitial
// comes first.
void ResultPopup::OnOpenUpgradeShop() {
    ShowHudInfo();
    Gui().ShowUIPopup(FindScreen(UIID::UPGRADE), true);
    GameManager::Instance()->m_AnalyticsManager->LogScene("UpgradeShop");
}

// The continuation is not run here but handed to whichever screen comes first. IsShowRate is asked
// once per departure, since asking also counts the play.
void ResultPopup::Leave(const Callback& continuation) {
    if (!IsShowRate()) {
        AdsManager::Instance()->ShowInterstitial(continuation, true);
        return;
    }
    const Ref<PopupRateGame> prompt = FindScreen<PopupRateGame>(UIID::RateGame);
    prompt->SetCallback(continuation);
    Gui().ShowUIPopup(prompt, true);
}

bool ResultPopup::IsShowRate() {
    SettingsStore& settings = Platform::Settings();
    // Once an answer is stored, plays are no longer counted either.
    if (settings.GetInt(MenuKey::kRateAnswer) != 0) return false;
    const int playCount = settings.GetInt(kPlayCountKey) + 1;
    settings.SetInt(kPlayCountKey, playCount);
    return IsRatingDue(playCount);
}

bool ResultPopup::IsRatingDue(int playCount) const {
    // Winning level 5, 10, 15 and so on asks at once, whatever the play count.
    if (_IsWin && currentLevel > 0 && currentLevel % kLevelsPerWorld == 0) return true;
    if (!IsTenthPlay(playCount)) return false;
    // Nobody is asked after a defeat: the tenth play is counted again.
    if (!_IsWin) Platform::Settings().SetInt(kPlayCountKey, playCount - 1);
    return _IsWin;
}

void ResultPopup::InitResult(int kills, int gold) {
    const GameManager& game = *GameManager::Instance();
    // Fractions of a second are dropped: 125.8 becomes 125, shown as 2 minutes and 5 seconds.
    const auto seconds = static_cast<int>(game.m_InStageTime);
    _timeminute = seconds / 60;
    _timesecond = seconds % 60;
    _score = game.m_CurrentScores;
    _killenemy = kills;
    _gold = gold;
}

void ResultPopup::ShowTitle(bool isWin) {
    _IsWin = isWin;
    m_TitleAnimation->Play(isWin ? "victory2" : "defeat2", true);
}

void ResultPopup::ShowUpgradeBadge() {
    // The badge has to be the button's first child.
    _btShop->Self().Child(0)->SetActive(Profile().IsGoodToUpgrade());
}

void ResultPopup::ShowHudInfo() {
    Gui().GetPanelIngame()->m_HUDInfo->SetActive(true);
}

Routine ResultPopup::Count(Ref<Text> label, double target, std::string_view panel, std::string_view suffix,
                           Running running) {
    // A tenth of the target a step, in single precision: some targets take an eleventh step.
    const float tenth = static_cast<float>(target) / kCountSteps;
    double value = 0;
    // A target of zero or less skips the loop: the label keeps its text, and the tweens still
    // play.
    while (value < target && tenth > 0) {
        value = running == Running::Float ? static_cast<float>(static_cast<float>(value) + tenth) : value + tenth;
        // Keeps a last step from passing the target. A target of 25 goes up by 2.5 and, cut to
        // whole numbers, reads 2, 5, 7, 10 and so on to 25, in about half a second.
        value = std::min(value, target);
        if (label) label->SetText(fmt::format("{}{}", static_cast<long long>(value), suffix));
        co_await Yielders::Get(kStepSeconds);
    }
    Tween::PlayById(panel);
}

/// Minutes and seconds count side by side, each by a tenth of its own target.
Routine ResultPopup::CountTime() {
    const auto minuteTarget = static_cast<float>(_timeminute);
    const auto secondTarget = static_cast<float>(_timesecond);
    float minutes = 0;
    float seconds = 0;
    for (;;) {
        // The loop ends when both have arrived; the one that arrives first waits at its target.
        // With 0 minutes and 30 seconds, the seconds go 3, 6, 9 up to 30 alone. If both targets
        // are 0, the label is not written.
        if (minutes < minuteTarget) {
            minutes += minuteTarget / kCountSteps;
        } else if (seconds >= secondTarget) {
            break;
        }
        minutes = std::min(minutes, minuteTarget);
        if (seconds < secondTarget) seconds += secondTarget / kCountSteps;
        seconds = std::min(seconds, secondTarget);
        _txtTime->SetText(fmt::format("{:02}:{}'", static_cast<int>(minutes), static_cast<int>(seconds)));
        co_await Yielders::Get(kStepSeconds);
    }
    Tween::PlayById("PanelTime");
}

}  // namespace q7
