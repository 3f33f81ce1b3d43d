/*
 * Runs the main menu as a hub: button presses open popups, events and a per-frame check refresh
 * the badges, and the campaign map calls in to move the ring, the avatar and the scroll position.
 * On the first frame GreetPlayer picks at most one greeting, either a tutorial or the daily gift.
 * A tutorial is a chain of events: the speech closes, a single tab stays pressable, and a further
 * event gives the rest of the menu back. Stored settings record how far the player has come
 * through those tutorials.
 */
#include "menus/main/PanelMainMenu.h"

#include "battle/loadout/PopupMapDetails.h"
#include "core/flow/GameManager.h"
#include "core/framework/SimplePool.h"
#include "data/profile/ProfileManager.h"
#include "menus/common/MenuTools.h"
#include "menus/dialogs/PopupTutorial.h"
#include "menus/main/UIHudMainMenu.h"
#include "menus/main/UIMainControl2Button.h"
#include "menus/main/UIMainControlButton.h"
#include "menus/map/UILevelInfo.h"
#include "menus/map/UISelectPlayModeController.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/rewards/PopupBox.h"
#include "progression/screens/PopupQuest.h"
#include "services/ads/AdsAll.h"
#include "services/ads/VideoGems.h"
#include "services/offers/PopupDailyBenefit.h"
#include "services/offers/PopupSubcription.h"
#include "services/vip/PopupVipRank.h"

namespace q7 {

namespace {

// In levels passed.
constexpr int kSkillTutorialAfter = 2;
constexpr int kUpgradeTutorialAfter = 3;
constexpr int kDailyGiftAfter = 3;

void ShowBadge(const Button& button, bool shown) {
    // The badge is found by position, as the first child of the button's first child, so the
    // button's hierarchy must keep that order.
    button.Self().Child(0)->Child(0)->SetActive(shown);
}

// Does nothing when the screen cannot be found, so a button for such a screen has no effect.
void ShowIfPresent(UIID id) {
    if (const Ref<UICanvas> popup = FindScreen(id)) Gui().ShowUIPopup(popup, true);
}

}  // namespace

void PanelMainMenu::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("_EffectSelected", _EffectSelected);
    fields("_EffectSelectedBoss", _EffectSelectedBoss);
    fields("_Avatar", _Avatar);
    fields("_UIMainControlButton", _UIMainControlButton);
    fields("_UIMainControlButton2", _UIMainControlButton2);
    fields("_UISelectPlayModeController", _UISelectPlayModeController);
    fields("_UIHudMainMenu", _UIHudMainMenu);
    fields("_ButtonPlay", _ButtonPlay);
    fields("_ButtonVideoGame", _ButtonVideoGame);
    fields("_ButtonStarterPack", _ButtonStarterPack);
    fields("_ButtonVip", _ButtonVip);
    fields("_ButtonBox", _ButtonBox);
    fields("_Rank", _Rank);
    fields("_InviteFriend", _InviteFriend);
    fields("_ContentLevel", _ContentLevel);
    fields("_DisableTouchPanel", _DisableTouchPanel);
    fields("m_FxRewardPrefab", m_FxRewardPrefab);
    fields.Method("OnOpenSubscription", this, &PanelMainMenu::OnOpenSubscription);
    fields.Method("OnShowLeaderboard", this, &PanelMainMenu::OnShowLeaderboard);
    fields.Method("OnLoginFacebook", this, &PanelMainMenu::OnLoginFacebook);
    fields.Method("EnableTouch", this, &PanelMainMenu::EnableTouch);
    fields.Method("DisableTouch", this, &PanelMainMenu::DisableTouch);
}

void PanelMainMenu::OnCreate() {
    Init(false);
    EventManager::StartListening("PopupOpen", {this, &PanelMainMenu::OnCheckingPopupToShowContent});
    EventManager::StartListening("PopupClose", {this, &PanelMainMenu::OnCheckingPopupToShowContent});
    Gui().IsHoldBackkey = false;
}

void PanelMainMenu::OnFirstFrame() {
    ProfileManager::Instance()->ClearSelection();
    OnPress(_ButtonPlay, {this, &PanelMainMenu::OnPlayLevel});
    OnPress(_ButtonVideoGame, {this, &PanelMainMenu::OnGetGemFree});
    OnPress(_ButtonVip, {this, &PanelMainMenu::OnOpenVipBoard});
    OnPress(_ButtonBox, {this, &PanelMainMenu::OnOpenBox});
    OnPress(_Rank, {this, &PanelMainMenu::OnOpenRankingBoard});
    OnPress(_InviteFriend, {this, &PanelMainMenu::OnOpenInviteFriends});
    // Sets the quest badge once by hand, because afterwards it changes only when the event is
    // raised.
    OnUpdateAchievementHelper();
    EventManager::StartListening("Synchronize done", {this, &PanelMainMenu::SynchronizeDone});
    EventManager::StartListening("UpdateGameMode", {this, &PanelMainMenu::UpdateGameMode});
    EventManager::StartListening("OnUpdateAchievementHelper", {this, &PanelMainMenu::OnUpdateAchievementHelper});
    GreetPlayer();
    SimplePool::Preload(GameManager::Instance()->m_fxRewardPrefab, 20, "Reward");
    SimplePool::Preload(m_FxRewardPrefab, 2, "FxReward");
    OnCheckNotification();
}

void PanelMainMenu::OnCheckingPopupToShowContent() {
    const auto& popups = Gui().m_CurrentOpenedPopup;
    const Ref<UICanvas> first = popups.empty() ? nullptr : popups.front();
    // The menu's content is hidden behind a popup, except behind the tutorial speech, which talks
    // about the menu, and the name registration. Only the first popup in the list decides, so one
    // opened on top of a speech does not hide the content.
    m_Content->SetActive(!first || first->ID() == UIID::Tutorial || first->ID() == UIID::PVP_REGISTER_NAME);
}

void PanelMainMenu::OnPlayLevel() {
    OpenPopup<PopupMapDetails>(UIID::MAP_DETAILS);
}

void PanelMainMenu::OnGetGemFree() {
    // The gems are granted in the success callback, so starting a video earns nothing by itself.
    AdsAll::Instance()->ShowVideoCallBack({this, &PanelMainMenu::OnVideoSuccess}, {});
}

void PanelMainMenu::OnVideoSuccess() {
    GrantVideoGems();
}

void PanelMainMenu::OnOpenVipBoard() {
    OpenPopup<PopupVipRank>(UIID::VIP_RANK);
}

void PanelMainMenu::OnOpenBox() {
    OpenPopup<PopupBox>(UIID::BOX);
}

void PanelMainMenu::OnOpenRankingBoard() {
    ShowIfPresent(UIID::GAME_RANKING_BOARD);
}

void PanelMainMenu::OnOpenInviteFriends() {
    ShowIfPresent(UIID::INVITE_FRIEND);
}

void PanelMainMenu::OnOpenSubscription() {
    // Sells the subscription unless today's premium benefit can be collected; in that case the
    // benefit popup opens instead, provided that its screen exists.
    if (!Profile().IsGoodToGetDailyPremiumSub1()) {
        OpenPopup<PopupSubcription>(UIID::SUBCRIPTION, SUBSCRIPTION_TYPE::PREMIUM_10_DAYS);
    } else if (const auto benefits = FindScreen<PopupDailyBenefit>(UIID::DAILY_BENEFIT)) {
        benefits->Setup({});
        Gui().ShowUIPopup(benefits, true);
    }
}

void PanelMainMenu::OnShowLeaderboard() {
    GameManager::Instance()->ShowLeaderboard();
}

void PanelMainMenu::OnLoginFacebook() {
    ProfileManager::Instance()->LoginFacebook();
}

void PanelMainMenu::OnBack() {
    // The title panel is shown from the callback, since it belongs to the scene being changed to.
    GameManager::Instance()->ChangeScene("StartMenu",
                                         {GUIManager::Instance(), [] { Gui().ShowUIPanel(UIID::START_MENU); }});
}

void PanelMainMenu::EnableTouch() {
    _DisableTouchPanel->SetActive(false);
    _ButtonPlay->SetActive(true);
}

void PanelMainMenu::DisableTouch() {
    _DisableTouchPanel->SetActive(true);
    _ButtonPlay->SetActive(false);
}

void PanelMainMenu::UpdateView(float x) {
    RectTransform& content = _ContentLevel->Rect();
    // Scrolls the map sideways and keeps its current height.
    content.SetAnchoredPosition({x, content.AnchoredPosition().y});
}

void PanelMainMenu::SetSelectedEffect(Ref<UILevelInfo> node, bool isBoss) {
    // The normal and the boss ring are separate objects, so both are hidden first. Otherwise going
    // from a boss to a normal level would leave two rings showing.
    CancleSelectedEffect();
    // The previous node is told that it lost the selection, but selecting the same node again must
    // not deselect it.
    if (_tmpUILevelInfo && _tmpUILevelInfo != node) _tmpUILevelInfo->OnCancleSelect();
    _tmpUILevelInfo = node;

    SceneObject& ring = isBoss ? *_EffectSelectedBoss : *_EffectSelected;
    // The ring becomes a child of the node and moves with it. Its position below is therefore
    // relative to the node, and its scale is set again after the change of parent.
    ring.SetParent(node, false);
    if (!isBoss) ring.SetAsFirstSibling();
    ring.Rect().SetAnchoredPosition({0, -50});
    ring.SetLocalScale(kOne);
    ring.SetActive(true);
}

// Hides the rings but keeps _tmpUILevelInfo, so the next selection can still notify the node that
// was selected before.
void PanelMainMenu::CancleSelectedEffect() {
    _EffectSelected->SetActive(false);
    _EffectSelectedBoss->SetActive(false);
}

void PanelMainMenu::SetAvatarPosition(Vec2 position) {
    _Avatar->SetActive(true);
    _Avatar->Rect().SetAnchoredPosition(position);
}

void PanelMainMenu::ShowAvatar(bool shown) {
    _Avatar->SetActive(shown);
}

void PanelMainMenu::SetGameModeMax(int difficulties) {
    _UISelectPlayModeController->SetGameModeMax(difficulties);
}

void PanelMainMenu::ChangeViewGameModeByLevel() {
    _UISelectPlayModeController->UpdateViewByGameMode();
}

void PanelMainMenu::UpdateGameMode() {
    // The map may not have set a current level yet; the mode selector is refreshed either way.
    if (_UILevelInfoCurrent) {
        _UILevelInfoCurrent->UpdateStarByGameMode();
        _UILevelInfoCurrent->ChangeViewMainMenyByGameMode();
    }
    ChangeViewGameModeByLevel();
}

// OnFrame calls this on every frame, so these badges follow the profile without any event. Keep
// the checks cheap.
void PanelMainMenu::OnCheckNotification() {
    const PlayerProfile& profile = Profile();
    ShowBadge(*_ButtonBox, profile.m_TotalStorageNormalBox > 0 || profile.GetFreeNormalBox() > 0 ||
                               profile.m_TotalStorageEpicBox > 0);
    ShowBadge(*_ButtonVip, profile.HasAnyVipToClaim());
    // The upgrade badge waits until the stored step is exactly 2; with 0 or 1 it stays hidden even
    // when an upgrade is possible.
    _UIMainControlButton->OnNotificationUpgrade(Platform::Settings().GetInt(MenuKey::kUpgradeExplained) == 2 &&
                                                profile.IsGoodToUpgrade());
    _UIMainControlButton2->OnCheckNotification();
}

void PanelMainMenu::OnUpdateAchievementHelper() {
    const Ref<ProfileManager> profiles = ProfileManager::Instance();
    // An achievement counts as due when its current step is completed but the whole of it is not.
    // One that is completed all the way no longer raises the badge.
    const bool achievementDue = std::ranges::any_of(
        profiles->m_AchievementManager->GetAchievements(),
        [](const auto& achievement) { return achievement->IsCompleted() && !achievement->IsCompletedAll(); });
    if (const auto quests = FindScreen<PopupQuest>(UIID::DAILY_QUEST)) quests->ShowNotifyAchievement(achievementDue);
    // The tab's badge covers achievements and daily quests together, while the quest popup above
    // is told about achievements alone.
    _UIMainControlButton->OnNotificationDailyQuest(achievementDue ||
                                                   profiles->m_DailyQuestManager->HasAnyQuestToClaim());
}

void PanelMainMenu::CheckDailyGiftShow() {
    if (HasNewDayBegun()) ShowDailyGift(true);
}

// The skill tutorial comes first, then the upgrade tutorial, then the gift. With an unused skill
// tab, 1 level passed does nothing and 2 start the skill tutorial. With the skill tab at 1 and the
// upgrade tab at 0, 3 levels start the upgrade tutorial. With both at 1, 3 levels lead to the
// daily gift check.
void PanelMainMenu::GreetPlayer() {
    SettingsStore& settings = Platform::Settings();
    const int passed = Profile().GetLevelPass();
    const int skillTabUsed = settings.GetInt(MenuKey::kSkillTabUsed);
    if (skillTabUsed == 0) {
        if (passed < kSkillTutorialAfter) return;
        settings.SetInt(MenuKey::kFirstFinish, 1);
        ShowTutUpgradeSkill();
    } else if (skillTabUsed == 1 && settings.GetInt(MenuKey::kUpgradeTabUsed) == 0 && passed >= kUpgradeTutorialAfter) {
        ShowTutUpgrade();
    } else if (passed >= kDailyGiftAfter) {
        CheckDailyGiftShow();
    }
}

void PanelMainMenu::ShowTutUpgrade() {
    // ShowTut waits before it speaks, so the listener on the next line is in place before the
    // speech can close.
    Start(ShowTut(MenuText::kVisitUpgrades));
    EventManager::StartListening("IsCloseTut", {this, &PanelMainMenu::ShowTutCursorUpgrade});
}

void PanelMainMenu::ShowTutUpgradeSkill() {
    Start(ShowTut(MenuText::kVisitSkills));
    EventManager::StartListening("IsCloseTut", {this, &PanelMainMenu::ShowTutCursorUpgradeSkill});
}

Routine PanelMainMenu::ShowTut(int textID) {
    // Raised before the pause, so IsShowTutorial covers the moment before the speech appears;
    // EnableTouchButton lowers it again.
    _IsShowTutorial = true;
    co_await WaitSeconds(0.1f);
    PopupTutorial::Say(textID, PopupTutorial::Place::Low);
}

void PanelMainMenu::ShowTutCursorUpgrade() {
    // Every tutorial speech raises the same event, so the listener is removed at once. Otherwise
    // the next speech to close would lock the menu again.
    EventManager::StopListening("IsCloseTut", {this, &PanelMainMenu::ShowTutCursorUpgrade});
    // The five flags stand for the tabs in order. Here the third stays pressable, and in the skill
    // tutorial the second.
    _UIMainControlButton->OnInteractableButton(false, false, true, false, false);
    DisableTouchButton();
    _UIMainControlButton->OnTutorialUpgrade(true);
    EventManager::StartListening("IsShowTutUpgrade2", {this, &PanelMainMenu::EnableTouchButton});
}

void PanelMainMenu::ShowTutCursorUpgradeSkill() {
    EventManager::StopListening("IsCloseTut", {this, &PanelMainMenu::ShowTutCursorUpgradeSkill});
    _UIMainControlButton->OnInteractableButton(false, true, false, false, false);
    DisableTouchButton();
    _UIMainControlButton->OnTutorialUpgradeSkill(true);
    EventManager::StartListening("IsShowTutUpgradeSkill2", {this, &PanelMainMenu::EnableTouchButton});
}

// A synchronized profile with at least 3 levels passed belongs to a player who needs no
// introduction, so the tutorial steps are marked as taken. GreetPlayer then skips both tutorials
// the next time it runs. With 2 levels the settings are left alone.
void PanelMainMenu::SynchronizeDone() {
    if (Profile().GetLevelPass() < kUpgradeTutorialAfter) return;
    for (const char* key :
         {MenuKey::kUpgradeTabUsed, MenuKey::kSkillTabUsed, MenuKey::kUpgradeExplained, MenuKey::kSkillsExplained}) {
        Platform::Settings().SetInt(key, 1);
    }
}

// Leaves the main tabs out, because the callers have already chosen which one of them stays
// pressable.
void PanelMainMenu::DisableTouchButton() {
    SetInteractable({_ButtonPlay, _ButtonStarterPack, _ButtonBox, _ButtonVip, _Rank, _InviteFriend}, false);
    _UIMainControlButton2->DisableTouchButton();
    _UISelectPlayModeController->DisableTouchButton();
}

// Ends a tutorial: it clears the flag and makes all five main tabs pressable again, along with
// what DisableTouchButton locked.
void PanelMainMenu::EnableTouchButton() {
    _IsShowTutorial = false;
    SetInteractable({_ButtonPlay, _ButtonStarterPack, _ButtonBox, _ButtonVip, _Rank, _InviteFriend}, true);
    _UIMainControlButton2->EnableTouchButton();
    _UISelectPlayModeController->EnableTouchButton();
    _UIHudMainMenu->EnableTouchButton();
    _UIMainControlButton->OnInteractableButton(true, true, true, true, true);
}

}  // namespace q7
