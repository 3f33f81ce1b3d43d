/// Drags a content rectangle inside its own, with inertia and elastic edges. Add a ClipMask to clip and an Image to
/// catch touches between the rows. Disable the component to lock it.
#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace q7 {

/// The public members are its fields.
class ScrollView : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const DragInfo& drag) override;
    void OnDrag(const DragInfo& drag) override;
    void OnEndDrag(const DragInfo& drag) override;
    void OnWheel(float notches) override;

    bool IsDragging() const { return m_Dragging; }
    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// When false the content may be dragged anywhere, and stays there.
    bool bounded = true;
    /// Canvas pixels a second.
    Vec2 velocity{0};

private:
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// The anchored positions at which the content still fills the view.
    Bounds Limits() const;
    Vec2 Clamped(Vec2 position) const;

    bool m_Dragging = false;
    Vec2 m_DragStart{0};
    Vec2 m_PointerStart{0};
    Vec2 m_Previous{0};
};

}  // namespace q7
