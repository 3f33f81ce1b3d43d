/*
 * Fills the popup with a text and a picture, puts it on screen and grows it from nothing. Closing
 * runs the other way: the content shrinks first, and the base class closes the screen when that
 * tween completes.
 */
#include "menus/shop/PopupUnlockSkill_ShipSucess.h"

#include "engine/animation/Tween.h"
#include "menus/common/MenuTools.h"

namespace q7 {

namespace {

constexpr float kZoomSeconds = 0.25f;

}  // namespace

void PopupUnlockSkill_ShipSucess::Announce(std::string_view text, Sprite picture) {
    const auto popup = FindScreen<PopupUnlockSkill_ShipSucess>(UIID::UnlockSkill_ShipSucess);
    popup->SetView(text, std::move(picture));
    Gui().ShowUIPopup(popup, false);
    popup->Show();
}

void PopupUnlockSkill_ShipSucess::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("_txtDesUnlock", _txtDesUnlock);
    fields("_imgItemUnlock", _imgItemUnlock);
    fields("_btClose", _btClose);
}

void PopupUnlockSkill_ShipSucess::OnFirstFrame() {
    OnPress(_btClose, {this, &PopupUnlockSkill_ShipSucess::OnClose});
}

void PopupUnlockSkill_ShipSucess::OnClose() {
    // The base close waits in OnComplete; called directly, it would not leave the shrink time to
    // play.
    Tween::Scale(m_Content, kZero, kZoomSeconds).WithEase(Ease::Linear).OnComplete({this, [this] {
                                                                                        UICanvas::OnClose();
                                                                                    }});
}

void PopupUnlockSkill_ShipSucess::SetView(std::string_view text, Sprite picture) {
    _txtDesUnlock->SetText(text);
    SetNativeSprite(_imgItemUnlock, std::move(picture));
}

void PopupUnlockSkill_ShipSucess::Show() {
    IsClosing = false;
    // Announce can reopen the popup while it is still shrinking. That tween has to go, or its
    // completion would close the popup just shown.
    Tween::KillAll(m_Content);
    m_Content->SetLocalScale(kZero);
    Tween::Scale(m_Content, kOne, kZoomSeconds).WithEase(Ease::Linear);
}

}  // namespace q7
