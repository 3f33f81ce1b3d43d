/*
 * Fills the pause popups and carries out their choices. Setup draws the buttons from the stored
 * settings, and the setting handlers change the stored value first and then redraw from it, so the
 * buttons keep no state of their own. Closing takes two steps: OnClose prepares a callback, and
 * OnClosed runs it to let play go on. The concrete popups supply the title that Setup asks for,
 * and PopupPause adds the mission rows.
 */
#include "battle/popups/PopupPause.h"

#include "battle/hud/PanelIngame.h"
#include "battle/popups/PopupTools.h"
#include "combat/ship/Fighter.h"
#include "engine/base/Strings.h"
#include "progression/quests/QuestManager.h"

namespace q7 {

void PausePopup::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ImageSelectedMode", m_ImageSelectedMode);
    fields("m_OverlayPanel", m_OverlayPanel);
    fields("m_ButtonTouchMode", m_ButtonTouchMode);
    fields("m_ButtonDragMode", m_ButtonDragMode);
    fields("m_ButtonSound", m_ButtonSound);
    fields("m_ButtonMusic", m_ButtonMusic);
    fields("m_ButtonVibrate", m_ButtonVibrate);
    fields("m_LabelLevel", m_LabelLevel);
    fields("m_ButtonSoundSprites", m_ButtonSoundSprites);
    fields("m_ButtonTouchModeSprites", m_ButtonTouchModeSprites);
    fields("m_ButtonDragModeSprites", m_ButtonDragModeSprites);
    fields.Method("Setup", this, &PausePopup::Setup);
    fields.Method("OnReusme", this, &PausePopup::OnReusme);
    fields.Method("OnHome", this, &PausePopup::OnHome);
    fields.Method("OnChangeMode", this, &PausePopup::OnChangeMode);
    fields.Method("OnSound", this, &PausePopup::OnSound);
    fields.Method("OnMusic", this, &PausePopup::OnMusic);
    fields.Method("OnVibrate", this, &PausePopup::OnVibrate);
}

void PausePopup::Setup() {
    // Drops the callback that an earlier resume left behind, so that OnClosed cannot end this
    // pause unless OnClose has run since.
    m_ClosedCallback = nullptr;
    ShowControlMode();
    ShowSwitches();
    m_LabelLevel->SetText(Title());
    // Hidden while the popup is up; OnClose and OnHome switch it back on.
    m_OverlayPanel->SetActive(false);
}

// Asks for the end of the pause without ending it: IsPause stays set until OnClosed runs the
// callback stored here.
void PausePopup::OnClose() {
    m_OverlayPanel->SetActive(true);
    SoundManager::Instance()->PlayButtonClick();
    // Play goes on slowly until the finger is back on the screen.
    m_ClosedCallback = {this, [] {
                            GameManager::Instance()->IsPause = false;
                            GameManager::Instance()->SlowDown();
                        }};
    Gui().GetPanelIngame()->SetReadyPause(true);
    // Comes last, because closing leads to OnClosed, which needs the callback set above.
    UICanvas::OnClose();
}

void PausePopup::OnClosed() {
    UICanvas::OnClosed();
    m_ClosedCallback();
}

// Does not go through OnClose itself, so no callback that resumes play is stored here.
void PausePopup::OnHome() {
    SoundManager::Instance()->PlayButtonClick();
    GameManager::Instance()->OnHome();
    m_OverlayPanel->SetActive(true);
}

// Flips between two modes: whatever is not DRAG becomes DRAG. The profile keeps the choice, and
// the ship, if there is one, is told as well so that it changes at once. The redraw reads the
// profile, so it has to follow SetControlMode.
void PausePopup::OnChangeMode() {
    const bool wasDrag = Profile().GetSelectedControlMode() == ControlMode::DRAG;
    const ControlMode mode = wasDrag ? ControlMode::TOUCH : ControlMode::DRAG;
    Profile().SetControlMode(mode);
    if (const Ref<Fighter> ship = GameManager::Instance()->GetFighter()) ship->SetControlMode(mode);
    ShowControlMode();
}

void PausePopup::ShowControlMode() {
    const auto show = [this](Button& button, const Looks& looks, ControlMode mode) {
        const bool isSelected = Profile().GetSelectedControlMode() == mode;
        // The selected mode's button takes no presses: OnChangeMode flips the mode without asking
        // which button was pressed, so a second press would undo the choice.
        button.interactable = !isSelected;
        SetNativeSprite(button.GetComponent<Image>(), looks[isSelected ? 0 : 1]);
        // Local positions are copied as they are, so the marker lines up only if its parent and
        // the buttons' parent share the same frame.
        if (isSelected) m_ImageSelectedMode->SetLocalPosition(button.Self().LocalPosition());
    };
    show(*m_ButtonTouchMode, m_ButtonTouchModeSprites, ControlMode::TOUCH);
    show(*m_ButtonDragMode, m_ButtonDragModeSprites, ControlMode::DRAG);
}

// The states are 1 for on and -1 for off, so a change of sign toggles them; a 0 would stay 0. The
// click is requested before the flip and, if the flip turned the sound on, once more after it.
// Either way one request is made while the sound is on.
void PausePopup::OnSound() {
    GameManager& game = *GameManager::Instance();
    SoundManager::Instance()->PlayButtonClick();
    game.SetSoundState(-game.GetSoundState());
    if (game.GetSoundState() == 1) SoundManager::Instance()->PlayButtonClick();
    ShowSwitches();
}

void PausePopup::OnMusic() {
    GameManager::Instance()->SetMusicState(-GameManager::Instance()->GetMusicState());
    ShowSwitches();
}

void PausePopup::OnVibrate() {
    GameManager::Instance()->SetVibrateState(-GameManager::Instance()->GetVibrateState());
    ShowSwitches();
}

// The three switches share one pair of sprites: state 1 takes the first, and any other value the
// second.
void PausePopup::ShowSwitches() {
    const auto show = [this](const Button& button, int state) {
        button.GetComponent<Image>()->sprite = m_ButtonSoundSprites[state == 1 ? 0 : 1];
    };
    const GameManager& game = *GameManager::Instance();
    show(*m_ButtonSound, game.GetSoundState());
    show(*m_ButtonMusic, game.GetMusicState());
    show(*m_ButtonVibrate, game.GetVibrateState());
}

void PopupPause::Describe(Fields& fields) {
    PausePopup::Describe(fields);
    fields("m_LabelMissions", m_Rows.labels);
    fields("m_ImageCompletedMissions", m_Rows.stars);
    fields("_StateMissionReward", m_Rows.rewards);
    fields("m_Missions", m_Missions);
}

// The base runs first and draws the title and the switches; the rows are then filled for the
// current level and mode.
void PopupPause::Setup() {
    PausePopup::Setup();
    const QuestManager& quests = *ProfileManager::Instance()->questManager;
    for (int mission = 0; mission < MissionRows::kCount; ++mission) {
        // A row that Fill turns down has its received mark taken off. For the others, 0 or 1 from
        // IsJustFinished puts the mark on, and a negative result leaves the row as Fill set it.
        if (!m_Rows.Fill(mission, GameManager::Instance()->m_CurrentLevel, Profile().GetCurrentGameMode())) {
            m_Rows.ShowReceived(mission, false);
        } else if (quests.IsJustFinished(static_cast<MissionTargetID>(mission)) >= 0) {
            m_Rows.ShowReceived(mission, true);
        }
    }
    const bool isCampaign = Profile().GetCurrentPlayMode() == PlayMode::PM_CAMPAIGN;
    // The boss event has no missions of its own: the rows, filled for the last level played, stay hidden.
    ShowFirst(m_Missions, isCampaign ? MissionRows::kCount : 0);
}

// Called from the base Setup. Outside the campaign the label is emptied, so no level number shows
// there.
std::string PopupPause::Title() const {
    const bool isCampaign = Profile().GetCurrentPlayMode() == PlayMode::PM_CAMPAIGN;
    return isCampaign ? LevelTitle(GameManager::Instance()->m_CurrentLevel) : std::string();
}

// A mode other than trial and endless gets an empty title.
std::string PopupPauseEndless::Title() const {
    switch (Profile().GetCurrentPlayMode()) {
        case PlayMode::PM_TRIAL: return ToUpper(GameText(BattleText::kTrial));
        case PlayMode::PM_ENDLESS: return ToUpper(GameText(BattleText::kEndless));
        default: return {};
    }
}

}  // namespace q7
