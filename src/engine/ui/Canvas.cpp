#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"

namespace q7 {

// Fitted as it loads, because its children are created, and may measure themselves, before it is.
void Canvas::Describe(Fields&) {
    Fit();
}

void Canvas::Fit() {
    RectTransform& rect = Self().Rect();
    if (rect.ParentRect()) return;
    rect.m_FollowsCamera = true;
    rect.SetSizeDelta(kCanvasSize);
    Self().SetLocalScale({Vec2(1 / kPixelsPerUnit), 1});
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksInput", blocksInput);
}

}  // namespace q7
