/*
 * Lets the player choose ships again in exchange for a free turn or gold. OnEnable shows either
 * the free button or the gold button, depending on whether the profile has a free turn left. Both
 * payments end in Admit, which marks the profile as selecting, opens the re-select popup and
 * closes this one. OnClose sends ResumeFire whether or not anything was paid.
 */
#include "battle/loadout/PopupAskReselect.h"

#include "battle/loadout/PopupReSelect.h"
#include "battle/popups/PopupTools.h"
#include "engine/base/Strings.h"
#include "services/ads/AdsManager.h"

namespace q7 {

void PopupAskReselect::Describe(Fields& fields) {
    ScalingPopup::Describe(fields);
    fields("_btCancle", _btCancle);
    fields("_btWatchVideo", _btWatchVideo);
    fields("_btFree", _btFree);
    fields("_btYes", _btYes);
    fields("_txtTitle", _txtTitle);
    fields("_txtDes", _txtDes);
    fields("_txtPrice", _txtPrice);
    fields("_txtBtCancle", _txtBtCancle);
    fields("_txtBtWatch", _txtBtWatch);
    fields("_txtAmount", _txtAmount);
}

void PopupAskReselect::OnEnable() {
    const bool isFree = Profile().HasFreeReselectTime();
    _txtTitle->SetText(GameText(BattleText::kReselectTitle));
    _txtDes->SetText(GameText(BattleText::kReselectQuestion));
    _txtBtCancle->SetText(GameText(BattleText::kCancel));
    _txtBtWatch->SetText(isFree ? ToUpper(GameText(BattleText::kFree)) : GameText(BattleText::kWatch));
    _txtAmount->SetText(fmt::format("x{}", Profile().GetFreeReselectTime()));
    _txtAmount->SetActive(isFree);
    _btFree->SetActive(isFree);
    _btYes->SetActive(!isFree);
    _btWatchVideo->SetActive(false);
    Show();
    ScalingPopup::OnEnable();
}

void PopupAskReselect::OnFirstFrame() {
    OnPress(_btCancle, {this, &PopupAskReselect::OnClose});
    OnPress(_btWatchVideo, {this, &PopupAskReselect::WatchVideo});
    OnPress(_btFree, {this, &PopupAskReselect::Free});
    OnPress(_btYes, {this, &PopupAskReselect::UseGold});
}

void PopupAskReselect::OnClose() {
    EventManager::TriggerEvent("ResumeFire");
    ScalingPopup::OnClose();
}

void PopupAskReselect::Show() {
    _txtPrice->SetNumber(GameData::GetReplacePlanePrice());
}

void PopupAskReselect::Free() {
    // A second press while the popup is leaving must not use up another free turn.
    if (IsLeaving()) return;
    Profile().ConsumeFreeReselectTime();
    Admit();
}

void PopupAskReselect::UseGold() {
    if (IsLeaving()) return;
    // Read once, so that the check and the charge use the same amount.
    const int price = GameData::GetReplacePlanePrice();
    if (Profile().IsEnoughGold(price)) {
        ProfileManager::Instance()->ConsumeGold(price, CONSUME_CHANNEL::ASK_RESELECT);
        Admit();
    } else {
        // With too little gold nothing is charged and Admit is skipped: the shop offer opens and
        // this popup closes.
        Gui().ShowAskOpenGoldShop();
        OnClose();
    }
}

void PopupAskReselect::WatchVideo() {
    GameManager::Instance()->m_AnalyticsManager->LogWatchVideo(VideoRewardType::RESELECT);
    // Admit is handed over as the callback, so this method itself admits nobody.
    AdsManager::Instance()->ShowRewardVideo({this, &PopupAskReselect::Admit});
}

void PopupAskReselect::Admit() {
    // Set before PopupReSelect opens, so that the flag already holds while that popup starts up.
    Profile().SetSelecting(true);
    OpenPopup<PopupReSelect>(UIID::RESELECT);
    OnClose();
}

}  // namespace q7
