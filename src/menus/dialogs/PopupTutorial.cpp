/*
 * Types a message out letter by letter in a popup that grows into place. Typing and closing share
 * _IndexString: ShowText advances it, and OnClose moves it to the end to stop the typing. OnClose
 * therefore works in two stages, and the second may come from a tap or from the timer.
 */
#include "menus/dialogs/PopupTutorial.h"

#include "engine/animation/Tween.h"
#include "engine/base/Strings.h"
#include "menus/common/MenuTools.h"

namespace q7 {

namespace {

constexpr float kLetterSeconds = 0.01f;
constexpr float kAutoCloseSeconds = 2;

}  // namespace

void PopupTutorial::Say(int textID, Place place) {
    const auto popup = FindScreen<PopupTutorial>(UIID::Tutorial);
    Gui().ShowUIPopup(popup, false);
    popup->SetPos(place);
    popup->Show(GameText(textID));
}

void PopupTutorial::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("_btBlocker", _btBlocker);
    fields("_txtView", _txtView);
    fields("_rectTransform", _rectTransform);
}

void PopupTutorial::OnFirstFrame() {
    _btBlocker->clicked.Add({this, &PopupTutorial::OnClose});
}

void PopupTutorial::SetPos(Place place) {
    _rectTransform->Rect().SetAnchoredPosition({0, place == Place::High ? 420 : place == Place::Low ? -620 : 0});
}

void PopupTutorial::Show(std::string_view text) {
    IsClosing = false;
    _enableClose = false;
    // Decoding to whole code points lets ShowText cut the text at any index without splitting a
    // multi-byte character.
    _Infomation = DecodeUtf8(text);
    _IndexString = 0;
    m_Content->SetLocalScale(kZero);
    Tween::Scale(m_Content, Vec3(0.9f), 0.3f)
        .OnComplete({this, [this] {
                         // Typing starts after both animations, 0.4 seconds in all. If a tap has
                         // completed the text by then, the index is already at the end and
                         // ShowText does nothing.
                         Tween::Scale(m_Content, kOne, 0.1f).OnComplete({this, [this] { Start(ShowText()); }});
                     }});
}

Routine PopupTutorial::ShowText() {
    for (; _IndexString < _Infomation.size(); ++_IndexString) {
        _txtView->SetText(EncodeUtf8(_Infomation.substr(0, _IndexString + 1)));
        co_await WaitSeconds(kLetterSeconds);
    }
}

void PopupTutorial::OnClose() {
    if (IsClosing) return;
    // The first call shows the full text and schedules the second, which closes the box after two
    // seconds if no tap does so sooner.
    if (!std::exchange(_enableClose, true)) {
        _IndexString = _Infomation.size();
        _txtView->SetText(EncodeUtf8(_Infomation));
        CallAfter(kAutoCloseSeconds, {this, &PopupTutorial::OnClose});
        return;
    }
    // After a tap the timed call is still pending and could otherwise close a later message early.
    CancelDelayedCalls();
    _Infomation.clear();
    _txtView->SetText("");
    UICanvas::OnClose();
    EventManager::TriggerEvent("IsCloseTut");
}

}  // namespace q7
