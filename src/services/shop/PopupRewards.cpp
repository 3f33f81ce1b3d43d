/*
 * Shows the amount received and runs the popup's opening and closing. OnStartOpen locks closing
 * and starts the pop-in, OnPoppedIn unlocks it and starts the timer, and OnClose serves both the
 * timer and the button.
 */
#include "services/shop/PopupRewards.h"

#include "data/GameText.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace q7 {

void PopupRewards::Describe(Fields& fields) {
    ShrinkingPopup::Describe(fields);
    fields("_btClose", _btClose);
    fields("_txtTitle", _txtTitle);
    fields("_txtInfo", _txtInfo);
    fields("_ImageGold", _ImageGold);
    fields("_ImageGem", _ImageGem);
}

void PopupRewards::OnFirstFrame() {
    _btClose->clicked.Add({this, &PopupRewards::OnClose});
}

void PopupRewards::OnStartOpen() {
    ShrinkingPopup::OnStartOpen();
    // A timer left from an earlier showing would otherwise close this one early.
    CancelDelayedCalls();
    _IsEnableClose = false;
    PopIn(0.9f, {this, &PopupRewards::OnPoppedIn});
}

void PopupRewards::OnPoppedIn() {
    _IsEnableClose = true;
    CallAfter(2, {this, &PopupRewards::OnClose});
}

void PopupRewards::OnClose() {
    if (!_IsEnableClose) return;
    // After a click on the button, the timer must not close the popup again.
    CancelDelayedCalls();
    Shrink(0.2f, Ease::Linear);
}

void PopupRewards::SetupReward(int amount, bool isGold) {
    _txtTitle->SetText(GameText(141));
    _txtInfo->SetText(fmt::format("{} {}", GameText(142), amount));
    _ImageGold->SetActive(isGold);
    _ImageGem->SetActive(!isGold);
}

}  // namespace q7
