/*
 * Animates the content's scale, so that a close plays a shrink first and the next opening starts
 * again at full size.
 */
#include "services/ShrinkingPopup.h"

#include "engine/animation/Tween.h"

namespace q7 {

void ShrinkingPopup::OnStartOpen() {
    UICanvas::OnStartOpen();
    m_IsShrinking = false;
    Tween::KillAll(m_Content);
    m_Content->SetLocalScale(kOne);
}

void ShrinkingPopup::Shrink(float seconds, Ease ease) {
    // The exchange sets the flag and returns its old value, so a second close during the shrink
    // changes nothing.
    if (std::exchange(m_IsShrinking, true)) return;
    Tween::KillAll(m_Content);
    // The base is named because a plain OnClose would come back to Shrink and stop at the flag.
    Tween::Scale(m_Content, {0, 0, 1}, seconds).WithEase(ease).OnComplete({this, [this] { UICanvas::OnClose(); }});
}

void ShrinkingPopup::PopIn(float scale, Callback done) {
    m_Content->SetLocalScale({0, 0, 1});
    Tween::Scale(m_Content, {scale, scale, 1}, 0.3f).OnComplete(std::move(done));
}

}  // namespace q7
