/*
 * Keeps a short history of the object's positions and draws it as a ribbon whose width and colour
 * change with age. OnLateFrame drops points that are too old and records the head, and Draw joins
 * each point to the one before it.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Ribbon.h"
#include "engine/scene/Fields.h"

namespace q7 {

void TrailRenderer::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields("time", time);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("endColor", endColor);
    fields("emitting", emitting);
}

void TrailRenderer::OnLateFrame() {
    const float now = Time::Now();
    while (m_Count > 0 && now - m_Times[m_Count - 1] > time) --m_Count;
    // Old points have been dropped by now, so a trail that no longer emits still dies away.
    if (!emitting) return;
    // The head follows the object. It is left behind only so often that the points last for the whole time.
    if (m_Count < 2 || m_Times[0] - m_Times[1] >= time / (kMaxPoints - 2)) {
        // The count grows before the shift, which makes room at index 0; when the arrays are full,
        // the oldest point falls out. With a time of 0.3 a point is left behind at most every 0.3
        // / 22, about 0.014 seconds.
        m_Count = std::min(m_Count + 1, kMaxPoints);
        std::shift_right(m_Points.begin(), m_Points.begin() + m_Count, 1);
        std::shift_right(m_Times.begin(), m_Times.begin() + m_Count, 1);
    }
    m_Points[0] = Position();
    m_Times[0] = now;
}

void TrailRenderer::Draw(Painter& painter, const Affine& /*world*/) {
    if (!sprite || time <= 0) return;
    RibbonEdge previous;
    for (int i = 0; i < m_Count; ++i) {
        const float age = Clamp01((Time::Now() - m_Times[i]) / time);
        // Taken between both neighbours, so bends are smooth; at either end the point itself
        // stands in for the missing one.
        const Vec2 direction = m_Points[std::min(i + 1, m_Count - 1)] - m_Points[std::max(i - 1, 0)];
        const RibbonEdge edge{m_Points[i], RibbonSide(direction, Lerp(startWidth, endWidth, age)), age,
                              color * Lerp(kWhite, endColor, age)};
        if (i > 0) DrawRibbon(painter, sprite, BlendOf(additive), previous, edge);
        previous = edge;
    }
}

}  // namespace q7
