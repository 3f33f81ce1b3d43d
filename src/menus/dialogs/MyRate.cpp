/*
 * Shows the rating prompt when the stored flag is 0, this object has not shown it before and the
 * network is reachable. Show sets both flags before the player answers, so closing the prompt
 * unanswered uses up the offer too. OK thanks the player and opens the store, then ends in
 * CloseRate like the other ways out.
 */
#include "menus/dialogs/MyRate.h"

#include "core/ui/MyTipView.h"
#include "data/GameText.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "menus/common/MenuKeys.h"
#include "menus/dialogs/PopupRateGame.h"

namespace q7 {

namespace {

constexpr int kTextThanks = 511;

Ref<MyRate> instance;

}  // namespace

Ref<MyRate> MyRate::GetInstance() {
    if (!instance) instance = Scenes::FindComponent<MyRate>(true);
    return instance;
}

void MyRate::Describe(Fields& fields) {
    fields.Method("ButtonClickedOK", this, &MyRate::ButtonClickedOK);
    fields.Method("CloseRate", this, &MyRate::CloseRate);
}

void MyRate::OnCreate() {
    instance = this;
    SetActive(false);
}

bool MyRate::_isCanShowRate() const {
    return !_isRateOnThisSection && Platform::Settings().GetInt(MenuKey::kRatePromptShown) == 0 &&
           Platform::Http().IsReachable();
}

void MyRate::Show() {
    if (!_isCanShowRate()) return;
    Platform::Settings().SetInt(MenuKey::kRatePromptShown, 1);
    _isRateOnThisSection = true;
    SetActive(true);
    Input::SetBackHandler({this, &MyRate::CloseRate});
}

void MyRate::CloseRate() {
    // Releases the back handler that Show installed, so the back key stops leading to a hidden
    // prompt.
    Input::SetBackHandler({});
    SetActive(false);
}

Routine MyRate::ThankAndOpenStore() {
    MyTipView::ShowTips(GameText(kTextThanks), 1);
    Platform::Settings().SetInt(MenuKey::kRatePromptShown, 1);
    // The pause leaves the thanks readable before the store covers the game.
    co_await WaitSeconds(0.5f);
    OpenStorePage();
    CloseRate();
}

}  // namespace q7
