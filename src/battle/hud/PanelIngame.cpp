/*
 * Runs the battle HUD: it reacts to calls and named events by showing, hiding, moving and filling
 * its parts, and it passes button presses on to the game controller. OnCreate subscribes to the
 * events, OnFirstFrame sets the opening state for the play mode, and OnFrame polls the back key,
 * the gold and the ship. Slow mode brings the skill and booster buttons to the ship and later back
 * to their resting places. Pausing goes through one flag that is armed with a delay and disarmed
 * at once. Effects that switch themselves off keep the id of their delayed call, so a repeat can
 * replace it.
 */
#include "battle/hud/PanelIngame.h"

#include "battle/hud/HudWidgets.h"
#include "battle/hud/QuestNotices.h"
#include "battle/popups/PopupPause.h"
#include "combat/ship/Fighter.h"
#include "core/audio/SoundManager.h"
#include "core/entities/AIController.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Input.h"
#include "menus/common/MenuTools.h"

namespace q7 {

namespace {

constexpr float kArmPauseDelay = 0.2f;
constexpr float kButtonsReturnDelay = 0.1f;
constexpr float kBlinkSeconds = 1.5f;
constexpr float kBossWarningSeconds = 2;
constexpr float kDamageFlashSeconds = 0.5f;

// Added to the camera's position, so the warning appears in view wherever the camera stands at
// that moment.
constexpr Vec3 kBossWarningOffset{0, 3, 0};
// From the ship, while the finger is lifted.
constexpr Vec3 kSkillOffset{0, 2, 0};
constexpr Vec3 kBoomOffset{1.5f, 1.5f, 0};
constexpr Vec3 kShieldOffset{-1.5f, 1.5f, 0};

bool IsDuel() {
    return Profile().GetCurrentPlayMode() == PlayMode::PM_PVP;
}

// Once either flag is set, the skill button, the duel's quit button and the duel warning stay
// hidden even when a caller asks to show them.
bool IsDecided() {
    return GameManager::Instance()->IsWon || GameManager::Instance()->IsLoss;
}

// A type without an entry counts as 0 charges, which hides its button.
int ChargesOf(SuperPreBoosterType type) {
    const auto& charges = Profile().GetUsingSuperPreBooster();
    const auto found = charges.find(type);
    return found == charges.end() ? 0 : found->second;
}

// Moves the border by the gap between the two and leaves its height and depth alone. With the edge
// at x = -2.5 and the border at -3, it shifts by +0.5. A missing border is skipped, but the edge
// must exist.
void AlignX(Ref<SceneObject> border, const SceneObject& edge) {
    if (border) border->Translate({edge.Position().x - border->Position().x, 0, 0});
}

}  // namespace

void PanelIngame::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_NormalBarGroup", m_NormalBarGroup);
    fields("m_SuperBarGroup", m_SuperBarGroup);
    fields("m_ButtonPause", m_ButtonPause);
    fields("m_ButtonConfirmQuit", m_ButtonConfirmQuit);
    fields("m_BlackPanel", m_BlackPanel);
    fields("m_SuperBarImage", m_SuperBarImage);
    fields("m_BoosterImages", m_BoosterImages);
    fields("m_SkillButtonImage", m_SkillButtonImage);
    fields("m_SkillCooldownButtonImage", m_SkillCooldownButtonImage);
    fields("m_LabelGold", m_LabelGold);
    fields("m_LabelShieldAmount", m_LabelShieldAmount);
    fields("m_LabelBoomAmount", m_LabelBoomAmount);
    fields("m_ButtonSkill", m_ButtonSkill);
    fields("m_ButtonSuperShield", m_ButtonSuperShield);
    fields("m_ButtonSuperBoom", m_ButtonSuperBoom);
    fields("m_PanelDestroyedEnemy", m_PanelDestroyedEnemy);
    fields("m_UIPvPWarning", m_UIPvPWarning);
    fields("m_UIHpBar", m_UIHpBar);
    fields("m_DefeatEffect", m_DefeatEffect);
    fields("m_WinEffect", m_WinEffect);
    fields("m_SkillButtonSprites", m_SkillButtonSprites);
    fields("m_LeftBorder", m_LeftBorder);
    fields("m_RightBorder", m_RightBorder);
    fields("m_ButtonSkillLeftPosition", m_ButtonSkillLeftPosition);
    fields("m_ButtonShieldLeftPosition", m_ButtonShieldLeftPosition);
    fields("m_ButtonBoomLeftPosition", m_ButtonBoomLeftPosition);
    fields("m_ShieldTime", m_ShieldTime);
    fields("m_HUDInfo", m_HUDInfo);
    fields("m_BossWarningPrefab", m_BossWarningPrefab);
    fields("m_HPProgressbarPulse", m_HPProgressbarPulse);
    fields("m_UIPanelNotifiQuest", m_UIPanelNotifiQuest);
    fields("_effectDame", _effectDame);
    fields.Method("OnPause", this, &PanelIngame::OnPause);
    fields.Method("OnActiveSkill", this, &PanelIngame::OnActiveSkill);
    fields.Method("OnActiveSuperShield", this, &PanelIngame::OnActiveSuperShield);
    fields.Method("OnActiveSuperBoom", this, &PanelIngame::OnActiveSuperBoom);
    fields.Method("OnConfirmQuit", this, &PanelIngame::OnConfirmQuit);
    fields.Method("OnWin", this, &PanelIngame::OnWin);
}

void PanelIngame::OnCreate() {
    Init(false);
    EventManager::StartListening("UpdateSkillButton", {this, &PanelIngame::UpdateSkillButton});
    EventManager::StartListening("BossWarning", {this, &PanelIngame::ShowBossWarningEffect});
    // These two events go straight to the pulse tween and pass through no method of the panel.
    EventManager::StartListening("ActiveDangerousTime", {m_HPProgressbarPulse, &DeclaredTween::Play});
    EventManager::StartListening("DeactiveDangerousTime", {m_HPProgressbarPulse, &DeclaredTween::Rewind});
    EventManager::StartListening("EffectGetDameFromEnemy", {this, &PanelIngame::ShowEffectGetDame});
    Gui().HoldBackkey(false);
}

void PanelIngame::OnFirstFrame() {
    m_BlackPanel->SetActive(false);
    m_HUDInfo->SetActive(false);
    _effectDame->SetActive(false);
    // The handlers are added once here, before either banner can play its intro, and stay for the
    // life of the rigs.
    LoopAfterIntro(m_DefeatEffect, "defeat2");
    LoopAfterIntro(m_WinEffect, "victory2");

    if (GameManager::Instance()->IsInGodMode()) {
        ShowUIHPBossBar(false);
        m_ButtonPause->SetActive(false);
        m_NormalBarGroup->SetActive(false);
        m_ButtonSkill->SetActive(false);
    }
    // Comes after the god-mode block, so in a duel the HP bar ends up shown even if that block has
    // just hidden it.
    if (IsDuel()) {
        m_ButtonPause->SetActive(false);
        ShowUIHPBossBar(true);
    }
    UpdateSuperBoosterButton();
    PlaceButtonsAtRest();
    // The warning's art enters the atlas with the level rather than as the boss arrives, when making room for it would
    // hold up a picture and keep two copies of a texture for a moment.
    if (GameManager::Instance()->IsHasBoss()) m_BossWarningPrefab.Preload();

    const PlayMode mode = Profile().GetCurrentPlayMode();
    ShowDestroyedEnemy(mode == PlayMode::PM_ENDLESS || mode == PlayMode::PM_PVP);
    if (mode == PlayMode::PM_CAMPAIGN || mode == PlayMode::PM_ENDLESS || mode == PlayMode::PM_ENDLESS_EDITOR) {
        // Setup comes first: it fills the rows and records which quests are already complete, and
        // ShowOn then brings the rows in one by one.
        m_UIPanelNotifiQuest->Setup();
        m_UIPanelNotifiQuest->ShowOn();
    }
}

void PanelIngame::OnFrame() {
    // OnPause clears IsReadyPause, so further presses do nothing until SetReadyPause(true) has
    // armed the key again.
    if (Input::KeyPressed(Key::Back) && IsReadyPause && !IsDuel()) OnPause();
    m_LabelGold->SetNumber(Profile().GetGold());

    const Ref<Fighter> ship = GameManager::Instance()->GetFighter();
    if (!ship) return;
    // The check on the base time keeps the division away from zero. With 3 left of 12 the bar is a
    // quarter full.
    if (m_BoosterMode == kSuperBar && ship->GetBaseSuperTime() > 0) {
        m_SuperBarImage->fillAmount = Clamp01(ship->GetSuperTime() / static_cast<float>(ship->GetBaseSuperTime()));
    }
    // Only the skill button follows the ship on each frame; the shield and boom buttons stay where
    // ActiveSlowMode put them. After a loss the following stops, or it would undo the resting
    // place that ShowLose has just set.
    if (IsSlowMode && !GameManager::Instance()->IsLoss) m_ButtonSkill->SetPosition(ship->Position() + kSkillOffset);
}

void PanelIngame::OnAppPause(bool paused) {
    const GameManager& game = *GameManager::Instance();
    // The return to the app is ignored, so the pause popup stays until the player closes it. A
    // duel is not paused.
    if (!paused || !game.IsGoodToPause() || IsDuel() || game.IsChangingScene()) return;
    // Must come before OnPause. ActiveSlowMode calls SlowDown, and OnPause then calls NormalUp;
    // the other way round, the popup would open with the game still slowed. IsSlowMode stays set,
    // so the buttons remain at the ship.
    ActiveSlowMode(true);
    OnPause();
}

void PanelIngame::UpdateBorder() {
    const Ref<CameraController> camera = GameManager::Instance()->m_CameraController;
    if (!camera) return;
    AlignX(camera->m_LeftBorder, *m_LeftBorder);
    AlignX(camera->m_RightBorder, *m_RightBorder);
}

void PanelIngame::ShowSkillButton(bool show) {
    m_ButtonSkill->SetActive(show && !IsDecided() && !GameManager::Instance()->IsInGodMode());
}

// The button and the back key go together: showing the button arms the key after 0.2 seconds, and
// hiding it disarms the key at once. In a duel even a request to show ends with both off.
void PanelIngame::ShowPauseButton(bool show) {
    const bool shown = show && !IsDuel();
    m_ButtonPause->SetActive(shown);
    SetReadyPause(shown);
}

// Reads the charges anew on each call, so it must run again after one is spent. With 2 shields and
// no booms, a request to show brings up the shield button alone. The labels are written even when
// the buttons are hidden.
void PanelIngame::ShowSuperPreBooster(bool show) {
    const int shields = ChargesOf(SuperPreBoosterType::SUPER_SHIELD);
    const int booms = ChargesOf(SuperPreBoosterType::SUPER_BOOM);
    m_ButtonSuperShield->SetActive(show && shields > 0);
    m_ButtonSuperBoom->SetActive(show && booms > 0);
    m_LabelShieldAmount->SetNumber(shields);
    m_LabelBoomAmount->SetNumber(booms);
}

void PanelIngame::ShowPvPQuitButton(bool show) {
    m_ButtonConfirmQuit->SetActive(show && !IsDecided());
}

void PanelIngame::UpdateSuperBoosterButton() {
    ShowSuperPreBooster(true);
}

void PanelIngame::UpdateSkillButton() {
    // Core powers count from 1 and the pictures from 0, so core 3 takes the picture at index 2. If
    // there is none, the button keeps the picture it has.
    const int core = Profile().GetUsingPartID(PartType::COREPOWER);
    if (const Sprite picture = SpriteAt(m_SkillButtonSprites, core - 1)) m_SkillButtonImage->sprite = picture;
}

void PanelIngame::OnActiveSkill() {
    GameManager& game = *GameManager::Instance();
    game.ActiveSkill();
    // Time returns to normal here, but IsSlowMode is left as it is; the buttons go back to rest
    // when ActiveSlowMode(false) is called.
    game.NormalUp();
    if (const Ref<Fighter> ship = game.GetFighter()) ship->SetActiveControll(true);
}

void PanelIngame::OnActiveSuperShield() {
    // The charge is spent only if the controller reports that the shield was activated. The
    // refresh that follows rewrites the label and hides the button once the last charge is gone.
    if (GameManager::Instance()->ActiveSuperShield()) Profile().UseSuperBooster(SuperPreBoosterType::SUPER_SHIELD, 1);
    UpdateSuperBoosterButton();
}

void PanelIngame::OnActiveSuperBoom() {
    GameManager::Instance()->ActiveSuperBoom();
    Profile().UseSuperBooster(SuperPreBoosterType::SUPER_BOOM, 1);
    UpdateSuperBoosterButton();
}

void PanelIngame::OnConfirmQuit() {
    // The ship may already be gone; the game is still ended as a loss.
    if (const Ref<Fighter> ship = GameManager::Instance()->GetFighter()) ship->StopFire();
    GameManager::Instance()->Lose(0);
}

void PanelIngame::OnWin() {
    GameManager::Instance()->Win();
}

// Has no duel test of its own: OnFrame and OnAppPause make it before they call, and the pause
// button is hidden in a duel.
void PanelIngame::OnPause() {
    // Disarms first, which also cancels an arming still on its way, so the back key cannot open a
    // second popup over this one.
    SetReadyPause(false);
    SoundManager::Instance()->PlayButtonClick();
    GameManager::Instance()->NormalUp();
    GameManager::Instance()->IsPause = true;

    const PlayMode mode = Profile().GetCurrentPlayMode();
    const bool hasLevel = mode == PlayMode::PM_CAMPAIGN || mode == PlayMode::PM_BOSS_EVENT;
    OpenPopup<PausePopup>(hasLevel ? UIID::PAUSE : UIID::PAUSE_ENDLESS);
}

void PanelIngame::SetReadyPause(bool ready) {
    // Without this, an arming begun earlier could undo a later disarming. If the key is armed at 0
    // and disarmed at 0.1 seconds, the old call would still set the flag at 0.2. Repeated arming
    // starts the wait again.
    StopTask(m_Arming);
    if (ready) {
        m_Arming = CallAfter(kArmPauseDelay, {this, [this] { IsReadyPause = true; }});
    } else {
        IsReadyPause = false;
    }
}

void PanelIngame::ActiveSlowMode(bool active) {
    // A duel is never slowed down. Lifting the finger only offers the quit button, and putting it
    // back takes the button away.
    if (IsDuel()) {
        ShowPvPQuitButton(active);
        return;
    }
    GameManager& game = *GameManager::Instance();
    IsSlowMode = active;
    m_BlackPanel->SetActive(active && !game.IsInGodMode());
    if (active) {
        // After a loss the buttons go to their resting places instead, where ShowLose also puts
        // them.
        game.IsLoss ? PlaceButtonsAtRest() : PlaceButtonsAtShip();
        game.SlowDown();
    } else {
        game.NormalUp();
        // The wait lets the touch that ends slow mode land on a button before it moves away.
        CallAfter(kButtonsReturnDelay, {this, [this] {
                                            // The finger may have been lifted again within the 0.1
                                            // seconds, and then the buttons must stay at the ship.
                                            // The call has no task id, so several may be waiting;
                                            // each looks at the flag as it stands when it runs.
                                            if (!IsSlowMode) PlaceButtonsAtRest();
                                        }});
    }
}

// Places all three from a single reading of the ship's position. With the ship at (0, -3), the
// skill goes to (0, -1), the boom to (1.5, -1.5) and the shield to (-1.5, -1.5).
void PanelIngame::PlaceButtonsAtShip() {
    const Vec3 ship = AIController::GetPlayerPosition();
    m_ButtonSkill->SetPosition(ship + kSkillOffset);
    m_ButtonSuperBoom->SetPosition(ship + kBoomOffset);
    m_ButtonSuperShield->SetPosition(ship + kShieldOffset);
}

void PanelIngame::PlaceButtonsAtRest() {
    m_ButtonSkill->SetPosition(m_ButtonSkillLeftPosition->Position());
    m_ButtonSuperBoom->SetPosition(m_ButtonBoomLeftPosition->Position());
    m_ButtonSuperShield->SetPosition(m_ButtonShieldLeftPosition->Position());
}

void PanelIngame::SetCurrentHpBar(float percent) {
    m_UIHpBar->SetCurrentHpBar(percent);
}

void PanelIngame::ShowUIHPBossBar(bool show) {
    m_UIHpBar->SetActive(show);
}

// Lights the first `level` arcs and turns the others off. With four arcs and level 2, arcs 0 and 1
// are on, and arc 1 blinks if the level has just risen.
void PanelIngame::UpdateBoosterBar(int level) {
    const int arcs = static_cast<int>(m_BoosterImages.size());
    for (int i = 0; i < arcs; ++i) {
        m_BoosterImages[i]->SetActive(i < level);
        if (i < level) m_BoosterImages[i]->SetTrigger("FadeOut");
    }
    const Ref<Fighter> ship = GameManager::Instance()->GetFighter();
    // Blinks on a rise only, so the ship's previous level must still be the old one when this is
    // called. The bounds keep level - 1 inside the list: level 0 has no arc to blink, and a level
    // above the number of arcs lights them all without a blink.
    if (ship && ship->GetPreviousBooster() < level && level >= 1 && level <= arcs) {
        Start(BlinkBooster(m_BoosterImages[level - 1]));
    }
}

// Takes the reference by value, because the routine goes on after UpdateBoosterBar has returned.
Routine PanelIngame::BlinkBooster(Ref<Animator> arc) {
    arc->SetTrigger("Blink");
    float time = 0;
    // Ends early if a lower level has switched the arc off in the meantime.
    while (time < kBlinkSeconds && arc->Self().IsActive()) {
        co_await WaitFrame();
        time += Time::Delta();
    }
    arc->SetTrigger("FadeOut");
}

// Any mode but kNormalBar shows the super group, while OnFrame fills its bar in kSuperBar alone.
// The mode is kept in god mode too, although the group stays hidden.
void PanelIngame::ChangeBoosterMode(int mode) {
    m_BoosterMode = mode;
    m_SuperBarGroup->SetActive(mode != kNormalBar && !GameManager::Instance()->IsInGodMode());
}

void PanelIngame::SetSkillCooldownTime(float fraction) {
    m_SkillCooldownButtonImage->fillAmount = fraction;
    m_SkillCooldownButtonImage->SetActive(fraction > 0);
}

void PanelIngame::ActiveShieldTime(bool active) {
    // The ship is looked up each time the shield goes up, before the label is switched on, so that
    // the label's first late frame already has an owner to follow.
    if (active) m_ShieldTime->SetOwner(AIController::FindingPlayer());
    m_ShieldTime->SetActiveShieldTime(active);
}

void PanelIngame::SetShieldTimePer(int percent) {
    m_ShieldTime->SetShieldTimePer(percent);
}

void PanelIngame::ShowWin() {
    ShowBanner(*m_WinEffect);
}

void PanelIngame::ShowLose() {
    ShowBanner(*m_DefeatEffect);
    // The skill button was hidden by ShowBanner; a loss takes away the booster buttons as well.
    ShowSuperPreBooster(false);
    PlaceButtonsAtRest();
}

// The banner is switched on before its animator gets the trigger. The appear clip then calls
// OnPlayStartAnim on the banner's widget, which plays the rig's intro, and LoopAfterIntro's
// handler follows with the loop.
void PanelIngame::ShowBanner(Skeleton& banner) {
    TurnOffPvPWarning();
    m_BlackPanel->SetActive(true);
    m_ButtonSkill->SetActive(false);
    banner.SetActive(true);
    banner.GetComponent<Animator>()->SetTrigger("Appear");
}

// The handler stays attached, so each replay of the intro leads to the loop again; adding it twice
// would start the loop twice. It holds only a view of the name, so `loop` must outlive the rig, as
// the literals passed here do.
void PanelIngame::LoopAfterIntro(Ref<Skeleton> rig, std::string_view loop) {
    rig->completed.Add({this, [rig, loop](TrackEntry entry) {
                            // Only the end of an entry on track 0 starts the loop; entries on
                            // other tracks are ignored.
                            if (entry.track == 0) rig->Play(loop, true, 1);
                        }});
}

void PanelIngame::TurnOnPvPWarning(bool isWin) {
    m_UIPvPWarning->SetActive(!IsDecided());
    m_UIPvPWarning->Setup(isWin);
}

void PanelIngame::TurnOffPvPWarning() {
    m_UIPvPWarning->SetActive(false);
}

void PanelIngame::ShowBossWarningEffect() {
    // Only a level that lists a boss, or an endless run, shows it: the boss event's level lists none.
    if (!m_BossWarningEffect && GameManager::Instance()->IsHasBoss()) {
        // Made at the first warning and reused afterwards. The loop handler is added in this
        // branch so that the rig gets it only once.
        m_BossWarningEffect = m_BossWarningPrefab.Instantiate<Skeleton>(this);
        LoopAfterIntro(m_BossWarningEffect, "idle");
    }
    if (!m_BossWarningEffect) return;
    m_BossWarningEffect->SetActive(true);
    m_BossWarningEffect->SetPosition(GameManager::CameraPosition() + kBossWarningOffset);
    // Clears what the last showing left on the tracks, such as its idle loop, before the intro
    // starts over.
    m_BossWarningEffect->ClearTracks();
    m_BossWarningEffect->Play("start");
    Reschedule(m_WarningEnd, kBossWarningSeconds, {this, [this] { m_BossWarningEffect->SetActive(false); }});
}

void PanelIngame::ShowEffectGetDame() {
    // Off and on, so that its fade starts again.
    _effectDame->SetActive(false);
    _effectDame->SetActive(true);
    Reschedule(m_FlashEnd, kDamageFlashSeconds, {this, [this] { _effectDame->SetActive(false); }});
}

// Lets a repeated effect run its full length. Damage at 0 and again at 0.3 seconds ends the flash
// at 0.8; if the first call were left in place, it would cut the second flash short at 0.5.
void PanelIngame::Reschedule(TaskId& task, float seconds, Callback call) {
    StopTask(task);
    task = CallAfter(seconds, std::move(call));
}

}  // namespace q7
