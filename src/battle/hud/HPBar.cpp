/*
 * Shows health by shrinking and shifting the bar's fill.
 */
#include "battle/hud/HPBar.h"

#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kFillHalfWidth = 0.16f;

}  // namespace

void HPBar::Describe(Fields& fields) {
    fields("m_CurrentHpBar", m_CurrentHpBar);
}

void HPBar::SetCurrentPercentHP(float percent) {
    m_CurrentPercent = percent;
    const float share = Clamp01(percent / 100);
    // Scaling works about the centre, so the shift keeps the left end still: at 50 percent the
    // centre moves to -0.08.
    m_CurrentHpBar->SetLocalPosition({(share - 1) * kFillHalfWidth, 0, 0});
    m_CurrentHpBar->SetLocalScale({share, 1, 1});
}

}  // namespace q7
