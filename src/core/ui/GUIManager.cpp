/*
 * Finds screens in a map by id, builds missing popups from templates under the main canvas, and
 * keeps a list of open popups in step with what is shown, its last entry being the top. Screens
 * enter the map through RegisterUI, and GetUICanvasByID turns to the templates when the map has
 * none. ShowUIPopup and HideUIPopup change both the screen and the list, while the list methods
 * leave the screen itself alone. Each frame the back key goes to the top popup unless the key is
 * held. The manager outlives scene changes, so the main canvas is looked up again when it is
 * needed and gone.
 */
#include "core/ui/GUIManager.h"

#include "battle/hud/PanelIngame.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/ui/PopupMessage.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "services/shop/PopupInAppManager.h"

namespace q7 {
namespace {

Ref<GUIManager> instance;

/// Where hidden screens are put, from the canvas.
constexpr Vec3 kParking{-14, 0, 0};
// The length of each half of the squeeze. The callback runs at the turn, about 0.05 seconds after
// the click, while the button is still growing back.
constexpr float kPressSeconds = 0.05f;
constexpr float kPressScale = 0.9f;

// GetPrefab searches these rows by id. An id without a row, such as INGAME, cannot be made on
// demand and has to come from its scene.
constexpr std::pair<UIID, std::string_view> kPopupTemplates[] = {
    {UIID::UPGRADE, "PanelShop"},
    {UIID::RESULT, "PopupResult"},
    {UIID::MAP_DETAILS, "PopupMapDetails"},
    {UIID::RESELECT, "PopupReSelect"},
    {UIID::PAUSE, "PopupPause"},
    {UIID::UPGRADE_SKILL, "PopupUpgradeSkill"},
    {UIID::ASK_REVIVE, "PopupAskRevive"},
    {UIID::BUY_PREBOOSTER, "PopupBuyPrebooster"},
    {UIID::InApp, "PopupInAppManager"},
    {UIID::MESSAGE, "PopupMessage"},
    {UIID::SETTING, "PopupSettings"},
    {UIID::ASK_LIFE, "PopupAskLife"},
    {UIID::ASK_RESELECT, "PopupAskReselect"},
    {UIID::Tutorial, "PopupTutorial"},
    {UIID::QuitGame, "PopupQuitGame"},
    {UIID::RateGame, "PopupRateGame"},
    {UIID::UnlockSkill_ShipSucess, "PopupUnlockSkill_ShipSucess"},
    {UIID::IAPStarterPack, "StarterPack"},
    {UIID::REWARDS, "PopupRewards"},
    {UIID::RESULT_ENDLESS, "PopupResultEndless"},
    {UIID::CARD, "PopupCard"},
    {UIID::VIP_RANK, "PopupVipRank"},
    {UIID::ONLINE_REWARDS, "PopupOnlineRewards"},
    {UIID::SPIN, "PopupSpin"},
    {UIID::DAILY_QUEST, "PopupQuest"},
    {UIID::PVP_WARNING_RESULT, "PopupPvPWarning"},
    {UIID::BOX, "PopupBox"},
    {UIID::PVP_REGISTER_NAME, "PopupRegisterName"},
    {UIID::SpecialOffer, "PopupSpecialOffer"},
    {UIID::RANKING_BOARD, "PopupRankingBoard"},
    {UIID::PVP_RESULT, "PopupPvPResult"},
    {UIID::PVP_CONFIRM_QUIT, "PopupPvPConfirmQuit"},
    {UIID::GAME_RANKING_BOARD, "PopupGameRankingBoard"},
    {UIID::SPECIAL_PACK, "PopupSpecialPack"},
    {UIID::SUBCRIPTION, "PopupSubcription"},
    {UIID::DAILY_BENEFIT, "PopupDailyBenefit"},
    {UIID::UPGRADE_REMIND, "PopupUpgradeRemind"},
    {UIID::BOSS_MODE_RESULT, "PopupBossModeResult"},
    {UIID::UPGRADE_RANK, "PopupUpgradeRank"},
    {UIID::REWARD_VIDEO, "PopupRewardVideo"},
    {UIID::PAUSE_ENDLESS, "PopupPauseEndless"},
    {UIID::BOSS_RANK, "PopupBossRank"},
};

void AddIfAbsent(std::vector<Ref<UICanvas>>& screens, const Ref<UICanvas>& screen) {
    if (std::ranges::find(screens, screen) == screens.end()) screens.push_back(screen);
}

}  // namespace

Ref<GUIManager> GUIManager::Instance() {
    return instance;
}

void GUIManager::Describe(Fields& fields) {
    fields("m_SubCanvas", m_SubCanvas);
    fields("m_PopupLoading", m_PopupLoading);
}

void GUIManager::OnCreate() {
    instance = this;
    Self().MakePersistent();
    if (m_SubCanvas) m_SubCanvas->MakePersistent();
    FindMainCanvas();
}

void GUIManager::OnFirstFrame() {
    Scenes::Activated().Add({this, &GUIManager::OnActiveSceneChanged});
    // Subscribed before the load is started, so that the activation of InitScene is heard as well.
    Scenes::LoadAsync("InitScene");
}

void GUIManager::OnActiveSceneChanged() {
    // Whoever held the key has gone with the old scene.
    IsHoldBackkey = false;
    // The exchange returns the old flag, so only the first activation moves on to the start menu;
    // later ones just release the key.
    if (!std::exchange(isLoadInitScene, true)) GameManager::Instance()->ChangeToStartMenu();
}

void GUIManager::OnFrame() {
    if (!Input::KeyPressed(Key::Back) || IsBackKeyHeld()) return;
    // The second branch is reached with no popup open or with a top one that refuses the key.
    // Outside a main menu scene the press then does nothing.
    if (const Ref<UICanvas> top = GetCurrentPopup(); top && !top->IsAvoidBackKey) {
        top->OnBack();
    } else if (GameManager::Instance()->m_CurrentSceneName.find("MainMenu") != std::string::npos) {
        ShowUIPopup(GetUICanvasByID(UIID::QuitGame), false);
    }
}

bool GUIManager::IsBackKeyHeld() const {
    // Asked rather than flagged, as a slide that is cut short would never clear a flag.
    return IsHoldBackkey ||
           std::ranges::any_of(m_GUIMap, [](const auto& entry) { return entry.second && entry.second->IsSliding(); });
}

// The registry

void GUIManager::RegisterUI(UICanvas& canvas) {
    // The latest screen to register under an id replaces the earlier one.
    m_GUIMap[canvas.ID()] = canvas;
}

bool GUIManager::RemoveUICanvas(const UICanvas& canvas) {
    return m_GUIMap.erase(canvas.ID()) > 0;
}

Ref<UICanvas> GUIManager::FindUICanvas(UIID id) const {
    const auto entry = m_GUIMap.find(id);
    return entry == m_GUIMap.end() ? nullptr : entry->second;
}

Ref<UICanvas> GUIManager::GetUICanvasByID(UIID id) {
    Log::Debug("ShowUICanvas={}", static_cast<int>(id));
    if (const Ref<UICanvas> screen = FindUICanvas(id)) return screen;
    // A new scene's components may ask before its activation has been announced.
    if (!m_MainCanvas) FindMainCanvas();
    // Nothing is stored in the map here: a new popup gets its entry only through RegisterUI.
    return m_MainCanvas ? GetPrefab(id).Instantiate<UICanvas>(m_MainCanvas) : nullptr;
}

Template GUIManager::GetPrefab(UIID id) {
    for (const auto& [popup, name] : kPopupTemplates) {
        if (popup == id) return Template::Get(name);
    }
    return {};
}

void GUIManager::FindMainCanvas() {
    m_MainCanvas = Scenes::Find("MainCanvas");
}

// Panels

void GUIManager::ShowUIPanel(Ref<UICanvas> panel) {
    if (!panel) return;
    // Noted before the new panel is added: with A and B open, showing C makes B the previous
    // panel.
    if (!m_CurrentOpenPanel.empty()) m_PreviousPanel = m_CurrentOpenPanel.back();
    panel->ShowPanel();
    // Brings back a panel that Stow had parked beside the canvas.
    panel->SetLocalPosition(kZero);
    AddIfAbsent(m_CurrentOpenPanel, panel);
}

void GUIManager::HideUIPanel(Ref<UICanvas> panel) {
    if (!panel) return;
    Stow(*panel);
    std::erase(m_CurrentOpenPanel, panel);
}

// Hides a screen without the popup animation and parks it 14 units to the left of the main canvas.
// With no canvas it is hidden where it stands.
void GUIManager::Stow(UICanvas& screen) const {
    screen.Hide();
    if (m_MainCanvas) screen.SetPosition(m_MainCanvas->Position() + kParking);
}

// Popups

void GUIManager::ShowUIPopup(Ref<UICanvas> popup, bool isClosePrevious) {
    ShowUIPopup(popup, kZero, isClosePrevious);
    EventManager::TriggerEvent("PopupOpen");
}

void GUIManager::ShowUIPopup(Ref<UICanvas> popup, Vec3 position, bool isClosePreviousPopup) {
    if (!popup) return;
    if (const Ref<UICanvas> top = GetCurrentPopup()) {
        m_PreviousPopup = top;
        // The old top leaves the stack only if its IsAutoRemove is set; otherwise it stays below
        // the new popup and can be shown again later. The last false keeps the hide from bringing
        // up the popup beneath it.
        if (isClosePreviousPopup) HideUIPopup(top, top->IsAutoRemove, false);
    }
    popup->ShowPopup();
    popup->SetLocalPosition(position);
    AddOpenedCanvas(popup);
}

void GUIManager::HideUIPopup(Ref<UICanvas> popup, bool isClosed, bool isOpenPrevious) {
    if (!popup) return;
    popup->HidePopup();
    // Removal comes before ShowPreviousPopup, which shows whatever is then on top. With A and B
    // open, hiding B with isOpenPrevious takes B off and shows A, so "PopupOpen" for A is raised
    // before the "PopupClose" of this call. With both flags false, B is hidden but stays on the
    // stack.
    if (isClosed || isOpenPrevious) RemoveOpenedCanvas(popup);
    if (isOpenPrevious) ShowPreviousPopup();
    EventManager::TriggerEvent("PopupClose");
}

void GUIManager::ShowPreviousPopup() {
    if (const Ref<UICanvas> top = GetCurrentPopup()) ShowUIPopup(top, true);
}

// Unlike HideUIPopup, this raises no event and does not show the popup below.
void GUIManager::HideUIPopupImmediate(Ref<UICanvas> popup) {
    if (!popup) return;
    popup->Hide();
    RemoveOpenedCanvas(popup);
}

void GUIManager::HideUIPopupAndOpenOther(Ref<UICanvas> closing, Ref<UICanvas> opening) {
    if (closing) closing->HidePopup();
    RemoveOpenedCanvas(closing);
    // A popup already on the stack would keep its old place, so it is taken off first and then
    // added on top. With A, B and C open, closing C and opening A hides B and leaves A last.
    RemoveOpenedCanvas(opening);
    ShowUIPopup(opening, true);
}

void GUIManager::HideAllUIPopup() {
    // The list is emptied before the first popup is stowed, so a change to the stack during the
    // loop cannot disturb the iteration.
    for (const Ref<UICanvas>& popup : std::exchange(m_CurrentOpenedPopup, {})) {
        if (popup) Stow(*popup);
    }
}

// The two popups slide the same way, one in as the other goes out. This method itself neither
// changes the stack nor raises an event.
void GUIManager::SwitchPopup(Ref<UICanvas> popupIn, Ref<UICanvas> popupOut, bool isSwitchRightToCenter) {
    if (!popupIn || !popupOut) return;
    popupIn->ShowPopupToSwitch();
    if (isSwitchRightToCenter) {
        popupIn->MoveRightToCenter();
        popupOut->MoveCenterToLeft();
    } else {
        popupIn->MoveLeftToCenter();
        popupOut->MoveCenterToRight();
    }
}

// The stack

Ref<UICanvas> GUIManager::GetCurrentPopup() const {
    return m_CurrentOpenedPopup.empty() ? nullptr : m_CurrentOpenedPopup.back();
}

void GUIManager::AddOpenedCanvas(Ref<UICanvas> canvas) {
    AddIfAbsent(m_CurrentOpenedPopup, canvas);
    CleanOpenPopup();
}

void GUIManager::RemoveOpenedCanvas(Ref<UICanvas> canvas) {
    std::erase(m_CurrentOpenedPopup, canvas);
    CleanOpenPopup();
}

void GUIManager::CleanOpenPopup() {
    // Runs after each add and remove, because an empty entry at the end would make GetCurrentPopup
    // report no popup while others are still open.
    std::erase(m_CurrentOpenedPopup, Ref<UICanvas>());
}

// Uses FindUICanvas, as GetUICanvasByID would build a missing popup just to take it off the stack.
void GUIManager::RemoveMainPopups() {
    for (const UIID id : {UIID::CARD, UIID::DAILY_QUEST, UIID::UPGRADE, UIID::UPGRADE_SKILL, UIID::SHOP})
        RemoveOpenedCanvas(FindUICanvas(id));
}

// Shortcuts

void GUIManager::AddClickEvent(Ref<Button> button, Callback callback, bool isFlip) {
    if (!button) return;
    // The resting scale keeps a mirrored button mirrored: its x goes from -1 to -0.9 and back to
    // -1, where a plain 1 would turn it round.
    const Vec3 rest{isFlip ? -1 : 1, 1, 1};
    const auto release = [button, rest, callback = std::move(callback)] {
        Tween::Scale(button, rest, kPressSeconds).Unscaled();
        callback();
    };
    const auto press = [button, rest, release] {
        SoundManager::Instance()->PlayButtonClick();
        Tween::Scale(button, rest * Vec3(kPressScale, kPressScale, 1), kPressSeconds)
            .Unscaled()
            .OnComplete({button, release});
    };
    button->clicked.Add({button, press});
}

// Only looks, so the result is none when no battle HUD is registered; callers have to check it.
// The two getters below can build their popup.
Ref<PanelIngame> GUIManager::GetPanelIngame() {
    return FindUICanvas(UIID::INGAME).As<PanelIngame>();
}

Ref<PopupInAppManager> GUIManager::GetIAPPopup() {
    return GetUICanvasByID<PopupInAppManager>(UIID::InApp);
}

Ref<PopupMessage> GUIManager::GetMessagePopup() {
    return GetUICanvasByID<PopupMessage>(UIID::MESSAGE);
}

void GUIManager::ShowAskOpenShop() {
    ShowMessage(&PopupMessage::SetupStateAskShop);
}

void GUIManager::ShowAskOpenGemShop() {
    ShowMessage(&PopupMessage::SetupStateErrorGem);
}

void GUIManager::ShowAskOpenGoldShop() {
    ShowMessage(&PopupMessage::SetupStateErrorMoney);
}

void GUIManager::ShowMessage(void (PopupMessage::*setup)()) {
    const Ref<PopupMessage> message = GetMessagePopup();
    // All three shop questions share this one popup, so the setup has to choose its content before
    // it is shown. The false below leaves the popup underneath visible.
    if (!message) return;
    (*message.*setup)();
    ShowUIPopup(message, false);
}

void GUIManager::ShowPanelMainButtons(bool isShow) {
    if (m_PanelMainButton) m_PanelMainButton->SetActive(isShow);
}

void GUIManager::ShowLoading(bool isShow) {
    if (m_PopupLoading) m_PopupLoading->SetActive(isShow);
}

void GUIManager::UpdateUIMainFunctionIngame() {
    const Ref<UICanvas> top = GetCurrentPopup();
    // Only the top popup counts: with RESULT on top both parts are hidden, but with MESSAGE above
    // RESULT they are shown. The stack is read once, so call this after changing it.
    const bool show =
        !top || (top->ID() != UIID::RESULT && top->ID() != UIID::ASK_REVIVE && top->ID() != UIID::RESULT_ENDLESS);
    if (const Ref<PanelIngame> hud = GetPanelIngame()) hud->m_HUDInfo->SetActive(show);
    ShowPanelMainButtons(show);
}

}  // namespace q7
