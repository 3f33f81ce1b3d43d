/*
 * Switches the main menu between its play-mode pages and picks the difficulty of the selected
 * level. The tab handlers end in ShowPage, which brings pages and tabs in line and stores the mode
 * in the profile; the duel and boss handlers first check the levels passed. OnEnable restores the
 * stored mode through the same handlers. A difficulty press is limited by _modeMaxCurrent, stored
 * for the selected level and announced as UpdateGameMode, while the button pictures change only in
 * UpdateViewByGameMode.
 */
#include "menus/map/UISelectPlayModeController.h"

#include "core/flow/GameManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Layout.h"
#include "menus/common/MenuTools.h"

namespace q7 {

namespace {

// In levels passed.
constexpr int kDuelAfter = 5;
// The checks use a plain less-than, so 19 levels passed are refused and 20 are enough.
constexpr int kBossEventAfter = 20;

// The values index the three-sprite arrays of the difficulty buttons, so their order must match
// the order of the sprites there.
enum DifficultyLook { kAvailable, kSelected, kLocked };

}  // namespace

void UISelectPlayModeController::Describe(Fields& fields) {
    fields("_ButtonCampaign", _ButtonCampaign);
    fields("_ButtonEndless", _ButtonEndless);
    fields("_ButtonPvP", _ButtonPvP);
    fields("_ButtonBossEvent", _ButtonBossEvent);
    fields("_PanelCampaign", _PanelCampaign);
    fields("_PanelEndless", _PanelEndless);
    fields("_PanelPvP", _PanelPvP);
    fields("_PanelBossEvent", _PanelBossEvent);
    fields("_ColorTextMode", _ColorTextMode);
    fields("_ButtonNormalMode", _ButtonNormalMode);
    fields("_ButtonHardMode", _ButtonHardMode);
    fields("_ButtonCrazyMode", _ButtonCrazyMode);
    fields("_SpriteNormalMode", _SpriteNormalMode);
    fields("_SpriteHardMode", _SpriteHardMode);
    fields("_SpriteCrazyMode", _SpriteCrazyMode);
    fields("_PanelWarning", _PanelWarning);
    fields("_LabelWarning", _LabelWarning);
}

// Going through the handlers repeats their level checks, so a stored mode is not opened without
// them. A mode that has no case leaves pages and tabs as they stand.
void UISelectPlayModeController::OnEnable() {
    switch (Profile().GetCurrentPlayMode()) {
        case PlayMode::PM_CAMPAIGN: return OnChangeToCampaignMode();
        case PlayMode::PM_ENDLESS: return OnChangeToEndlessMode();
        case PlayMode::PM_PVP: return OnChangeToPvPMode();
        case PlayMode::PM_BOSS_EVENT: return OnChangeBossEventMode();
        default: return;
    }
}

void UISelectPlayModeController::OnFirstFrame() {
    OnPress(_ButtonCampaign, {this, &UISelectPlayModeController::OnChangeToCampaignMode});
    OnPress(_ButtonEndless, {this, &UISelectPlayModeController::OnChangeToEndlessMode});
    OnPress(_ButtonPvP, {this, &UISelectPlayModeController::OnChangeToPvPMode});
    OnPress(_ButtonBossEvent, {this, &UISelectPlayModeController::OnChangeBossEventMode});
    // Plain buttons: they squeeze only once a choice has been taken.
    _ButtonNormalMode->clicked.Add({this, [this] { OnModeSelect(1); }});
    _ButtonHardMode->clicked.Add({this, [this] { OnModeSelect(2); }});
    _ButtonCrazyMode->clicked.Add({this, [this] { OnModeSelect(3); }});
}

void UISelectPlayModeController::OnChangeToCampaignMode() {
    ShowPage(_ButtonCampaign, _PanelCampaign, PlayMode::PM_CAMPAIGN);
}

void UISelectPlayModeController::OnChangeToEndlessMode() {
    // The setting changes only the mode that is stored; tab and page are the same for both.
    const bool isDesigner = Platform::Settings().GetInt(MenuKey::kEndlessEditor) != 0;
    ShowPage(_ButtonEndless, _PanelEndless, isDesigner ? PlayMode::PM_ENDLESS_EDITOR : PlayMode::PM_ENDLESS);
}

void UISelectPlayModeController::OnChangeToPvPMode() {
    // A refusal returns before ShowPage, so the page, the tabs and the stored mode stay as they
    // were.
    if (Profile().GetLevelPass() < kDuelAfter) {
        ShowRefusal(GameText(MenuText::kNotice), GameText(MenuText::kDuelLocked), true);
        return;
    }
    ShowPage(_ButtonPvP, _PanelPvP, PlayMode::PM_PVP);
    // The page is opened first, and the popup for the name follows on each visit for as long as
    // the setting reads 0.
    if (Platform::Settings().GetInt(MenuKey::kDuelNameChosen) == 0)
        Gui().ShowUIPopup(FindScreen(UIID::PVP_REGISTER_NAME), true);
}

void UISelectPlayModeController::OnChangeBossEventMode() {
    // The same constant goes into the message, so the level that the player reads cannot drift
    // from the level checked here.
    if (Profile().GetLevelPass() < kBossEventAfter) {
        ShowRefusal(GameText(MenuText::kMessage), FormatGameText(MenuText::kUnlockAtLevel, {kBossEventAfter}), true);
        return;
    }
    ShowPage(_ButtonBossEvent, _PanelBossEvent, PlayMode::PM_BOSS_EVENT);
    GameManager::Instance()->m_AnalyticsManager->LogClickBossMode();
}

// The mode is stored last, after one pass over all the pages and one over all the tabs, so a new
// tab has to be added to both lists.
void UISelectPlayModeController::ShowPage(Ref<Button> chosenTab, Ref<SceneObject> chosenPage, PlayMode mode) {
    for (const auto& page : {_PanelCampaign, _PanelEndless, _PanelPvP, _PanelBossEvent})
        page->SetActive(page == chosenPage);
    for (const auto& tab : {_ButtonCampaign, _ButtonEndless, _ButtonPvP, _ButtonBossEvent}) {
        const bool chosen = tab == chosenTab;
        // The chosen tab cannot be pressed again, and its background image is drawn only while it
        // is chosen.
        tab->interactable = !chosen;
        tab->GetComponent<Image>()->SetEnabled(chosen);
        // The flag serves as the index: false takes color 0, for the other tabs, and true takes
        // color 1.
        tab->Self().Child(0)->GetComponent<Text>()->color = _ColorTextMode[chosen];
    }
    ProfileManager::Instance()->SetCurrentPlayMode(mode);
}

// With _modeMaxCurrent at 2, mode 2 goes on and mode 3 only gets the warning. The mode must be at
// least 1, because it becomes an array index below.
void UISelectPlayModeController::OnModeSelect(int mode) {
    if (_modeMaxCurrent < mode) {
        Warning(GameText(MenuText::kNeedOneStar));
        return;
    }
    const std::array buttons{_ButtonNormalMode, _ButtonHardMode, _ButtonCrazyMode};
    // Modes count from 1 here, but the arrays and GameMode count from 0, so hard, 2, has index 1.
    const auto index = static_cast<size_t>(mode - 1);
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->GetComponent<LayoutElement>()->SetFlexible(i == index ? 2 : 1);
    Profile().SetSelectedGameModeByLevel(Profile().m_SelectedLevel, static_cast<GameMode>(mode - 1));
    // Once for each button, so that a press is never answered twice.
    if (!std::exchange(m_HasPressFeedback[index], true)) OnPress(buttons[index], {});
    // Sent after the profile has been changed, so a listener that reads the difficulty gets the
    // new one.
    EventManager::TriggerEvent("UpdateGameMode");
}

void UISelectPlayModeController::UpdateViewByGameMode() {
    const int shown = static_cast<int>(Profile().GetSelectedGameModeByLevel(Profile().m_SelectedLevel));
    const auto update = [&](int difficulty, const Button& button, const std::array<Sprite, 3>& sprites) {
        // A difficulty below the one shown counts as open even beyond the maximum: with crazy (2)
        // shown and a maximum of 1, normal and hard both look available. With normal (0) shown and
        // a maximum of 2, hard is available and crazy locked.
        const bool isOpen = difficulty < std::max(shown, _modeMaxCurrent);
        button.GetComponent<Image>()->sprite = sprites[difficulty == shown ? kSelected : isOpen ? kAvailable : kLocked];
        button.GetComponent<LayoutElement>()->SetFlexible(difficulty == shown ? 2 : 1);
    };
    update(0, *_ButtonNormalMode, _SpriteNormalMode);
    update(1, *_ButtonHardMode, _SpriteHardMode);
    update(2, *_ButtonCrazyMode, _SpriteCrazyMode);
}

void UISelectPlayModeController::SetTouchable(bool touchable) {
    SetInteractable({_ButtonCampaign, _ButtonEndless, _ButtonPvP, _ButtonBossEvent}, touchable);
    SetInteractable({_ButtonNormalMode, _ButtonHardMode, _ButtonCrazyMode}, touchable);
}

void UISelectPlayModeController::Warning(std::string_view text) {
    // The flash is the only routine started in this class. Stopping it keeps two fades from
    // writing the label's alpha in turn when warnings come quickly.
    StopAllRoutines();
    _LabelWarning->SetText(ToUpper(text));
    Start(FlashWarning());
}

// A full flash lasts about 4.75 seconds: 0.25 to appear, 2.5 to be read and 2 to fade. The panel
// is hidden only at the end of an undisturbed run.
Routine UISelectPlayModeController::FlashWarning() {
    _PanelWarning->SetActive(true);
    co_await FadeWarning(0, 1, 0.25f);
    co_await WaitSeconds(2.5f);
    co_await FadeWarning(1, 0, 2);
    _PanelWarning->SetActive(false);
}

Routine UISelectPlayModeController::FadeWarning(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        // The clamp makes the last step land exactly on the target alpha, even when a long frame
        // overshoots the duration.
        const float t = Clamp01(elapsed / seconds);
        // This curve starts and ends gently: a t of 0.25 gives about 0.16, 0.5 gives 0.5, and 1
        // gives 1.
        _LabelWarning->SetAlpha(Lerp(from, to, t * t * (3 - 2 * t)));
        co_await WaitEndOfFrame();
    }
}

}  // namespace q7
