#include "engine/ui/ScrollView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace q7 {
namespace {

// Shares that are left after one frame.
constexpr float kCoasting = 0.965f;
constexpr float kCoastingPastEdge = 0.5f;
constexpr float kOvershoot = 0.82f;
/// Of the speed seen so far, when the finger's latest step is mixed in.
constexpr float kSpeedMemory = 0.7f;

/// Canvas pixels a second, below which the content stops.
constexpr float kRestSpeed = 8;
constexpr float kPixelsPerNotch = 140;

/// Past an edge the content follows the finger less and less.
Vec2 RubberBand(Vec2 overshoot, Vec2 view) {
    return overshoot * view / (glm::abs(overshoot) + 2.0f * view + kTolerance);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("inertia", inertia);
    fields("bounded", bounded);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    RectTransform& rect = content->Rect();
    Vec2 position = rect.AnchoredPosition();
    if (m_Dragging) {
        velocity =
            glm::mix((position - std::exchange(m_Previous, position)) / Time::UnscaledDelta(), velocity, kSpeedMemory);
        return;
    }

    if (!inertia || glm::length(velocity) < kRestSpeed) velocity = Vec2(0);
    position += velocity * Axes() * Time::UnscaledDelta();
    velocity *= kCoasting;
    const Vec2 overshoot = position - Clamped(position);
    for (const int axis : {0, 1}) {
        if (overshoot[axis] == 0) continue;
        velocity[axis] *= kCoastingPastEdge;
        position[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < 1 ? 1 : 1 - kOvershoot);
    }
    rect.SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const DragInfo& drag) {
    if (!content) return;
    m_Dragging = true;
    m_DragStart = m_Previous = content->Rect().AnchoredPosition();
    m_PointerStart = drag.position - drag.delta;
    velocity = Vec2(0);
}

void ScrollView::OnDrag(const DragInfo& drag) {
    if (!m_Dragging) return;
    const auto local = [this](Vec2 screen) { return Vec2(Self().WorldToLocal(Camera::ScreenToWorld(screen))); };
    const Vec2 wanted = m_DragStart + (local(drag.position) - local(m_PointerStart)) * Axes();
    const Vec2 allowed = Clamped(wanted);
    content->Rect().SetAnchoredPosition(allowed + RubberBand(wanted - allowed, Self().Rect().Size()));
}

void ScrollView::OnEndDrag(const DragInfo&) {
    m_Dragging = false;
}

void ScrollView::OnWheel(float notches) {
    if (!content || m_Dragging) return;
    const Vec2 direction = vertical ? Vec2(0, -1) : Axes();
    velocity = Vec2(0);
    content->Rect().SetAnchoredPosition(
        Clamped(content->Rect().AnchoredPosition() + direction * notches * kPixelsPerNotch));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Bounds limits = Limits();
    return (limits.max - content->Rect().AnchoredPosition()) / glm::max(limits.Size(), Vec2(kTolerance));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Bounds limits = Limits();
    RectTransform& rect = content->Rect();
    rect.SetAnchoredPosition(glm::mix(rect.AnchoredPosition(), limits.max - limits.Size() * position, Axes()));
    velocity = Vec2(0);
}

Bounds ScrollView::Limits() const {
    const RectTransform& rect = content->Rect();
    // Summed by hand, as the world matrix of a popup that is scaled to nothing cannot be undone.
    Vec2 anchor = -rect.AnchoredPosition();
    for (Ref<SceneObject> object = content; object && object.Get() != &Self(); object = object->Parent()) {
        anchor += Vec2(object->LocalPosition());
    }
    const Bounds view = Self().Rect().LocalBounds();
    // Content smaller than the view counts as filling it, and so rests at its pivot's side.
    const Vec2 size = glm::max(rect.Size(), view.Size());
    const Vec2 highest = view.min - anchor + size * rect.Pivot();
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    if (!bounded) return position;
    const Bounds limits = Limits();
    return glm::mix(position, glm::clamp(position, limits.min, limits.max), glm::bvec2(horizontal, vertical));
}

}  // namespace q7
