/// How the finger reaches the UI. A touch goes to the topmost image under it, then up the tree to the first taker.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

/// Canvas pixels from the bottom left.
struct DragInfo {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// For components that follow drags. Every one on the taking object is told.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const DragInfo&) {}
    virtual void OnDrag(const DragInfo&) {}
    virtual void OnEndDrag(const DragInfo&) {}
    virtual void OnWheel(float /*notches*/) {}
};

/// The base of the widgets that can be pressed. Fields: interactable, disabledTint.
class Selectable : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its own flag, and every CanvasGroup above it, allow presses.
    bool CanBePressed() const;
    /// The finger went down and came up on it.
    virtual void OnClick() = 0;
    /// Multiplies the colours of its subtree: darker while pressed or disabled.
    Color Tint() const;

    bool interactable = true;
    Color disabledTint{0.55f, 0.55f, 0.6f, 1};
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
};

namespace Pointer {

/// The widget of the last press. A press elsewhere clears it. It is updated before the frame's OnFrame hooks.
Ref<SceneObject> Selected();
void ClearSelected();
/// The object of the topmost image at a screen position.
Ref<SceneObject> ObjectAt(Vec2 screen);

/// The engine's step.
void Dispatch();

}  // namespace Pointer
}  // namespace q7
