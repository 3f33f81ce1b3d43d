/*
 * Shows one tip at a time: the static calls reach the view through the instance that OnCreate
 * sets, and a routine started by ShowTips hides it after the given time.
 */
#include "core/ui/MyTipView.h"

#include "core/framework/Yielders.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace q7 {
namespace {

Ref<MyTipView> instance;

}  // namespace

void MyTipView::Describe(Fields& fields) {
    fields("lblText", lblText);
}

void MyTipView::OnCreate() {
    instance = this;
    SetActive(false);
}

bool MyTipView::ShowTips(std::string_view text, float time) {
    if (!instance) return false;
    instance->SetActive(true);
    instance->Self().SetAsLastSibling();
    instance->lblText->SetText(text);
    instance->Start(instance->HideAfter(time));
    return true;
}

void MyTipView::HideTips(std::string_view text) {
    // The text is compared so that a caller does not take down a different tip shown since its
    // own.
    if (instance && instance->Self().IsActiveSelf() && instance->lblText->GetText() == text) instance->SetActive(false);
}

Routine MyTipView::HideAfter(float time) {
    co_await Yielders::Get(time);
    SetActive(false);
}

}  // namespace q7
