/*
 * Resolves a rectangle from its anchors, pivot and size delta each time it is read. Reads of size
 * and position first call Settle, which brings the layouts concerned up to date, as these write
 * into the same fields. Setters that can affect an arrangement only mark all layouts as out of
 * date.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"

namespace q7 {

Vec2 RectTransform::AnchoredPosition() const {
    Settle();
    return m_Position;
}

Vec2 RectTransform::SizeDelta() const {
    Settle();
    return m_SizeDelta;
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (std::exchange(m_SizeDelta, size) != size) InvalidateLayouts();
}

Vec2 RectTransform::Size() const {
    Settle();
    return m_SizeDelta + AnchorSpan();
}

void RectTransform::SetSize(Vec2 size) {
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a width of 300 stores 100.
    SetSizeDelta(size - AnchorSpan());
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    InvalidateLayouts();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    InvalidateLayouts();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of 10 and -10 with a centred pivot give a size delta of -20 and a position of 0.
    m_Position = min + (max - min) * m_Pivot;
}

Bounds RectTransform::LocalBounds() const {
    const Vec2 size = Size();
    return {-size * m_Pivot, size * (1.0f - m_Pivot)};
}

void RectTransform::InvalidateLayouts() {
    Layout::InvalidateAll();
}

Vec2 RectTransform::AnchorPoint() const {
    if (m_FollowsCamera) return Camera::Center();
    Settle();
    const Bounds parent = ParentBounds();
    return parent.min + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

Vec2 RectTransform::AnchorSpan() const {
    // Anchors that coincide need no parent size, which spares the walk up the tree.
    return m_AnchorMin == m_AnchorMax ? Vec2(0) : ParentBounds().Size() * (m_AnchorMax - m_AnchorMin);
}

const RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = m_Object.Parent().Get();
    return parent ? parent->FindRect() : nullptr;
}

Bounds RectTransform::ParentBounds() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalBounds() : Bounds();
}

void RectTransform::Settle() const {
    // Outer layouts go first: they ask the inner ones for their sizes.
    const RectTransform* parent = ParentRect();
    if (parent && parent->m_Layout) parent->Settle();
    if (m_Layout) m_Layout->Refresh();
}

}  // namespace q7
