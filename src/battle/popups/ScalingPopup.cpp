/*
 * Scales the content up when the popup is shown and down when it closes; the base close waits
 * until the shrinking is complete. Earlier tweens are killed first, so two never pull at the same
 * scale.
 */
#include "battle/popups/ScalingPopup.h"

#include "engine/animation/Tween.h"

namespace q7 {

namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.25f;
constexpr Vec3 kCollapsed{0, 0, 1};

}  // namespace

void ScalingPopup::OnStartOpen() {
    // Opened again before its fade had ended, so that it was never disabled.
    if (m_IsShrinking && IsClosing) Grow();
    UICanvas::OnStartOpen();
}

void ScalingPopup::Grow() {
    m_IsShrinking = false;
    Tween::KillAll(m_Content);
    m_Content->SetLocalScale(kCollapsed);
    Tween::Scale(m_Content, kOne, kGrowSeconds).WithEase(Ease::Linear);
}

// A repeated call is ignored, or it would restart the shrinking.
void ScalingPopup::OnClose() {
    if (IsLeaving()) return;
    m_IsShrinking = true;
    Tween::KillAll(m_Content);
    const Callback close{this, [this] { UICanvas::OnClose(); }};
    Tween::Scale(m_Content, kCollapsed, kShrinkSeconds).WithEase(Ease::Linear).OnComplete(close);
}

}  // namespace q7
