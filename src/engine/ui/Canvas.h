/// The root of a UI tree, and the components that act on a whole subtree of it.
#pragma once

#include "engine/ui/RectTransform.h"

namespace q7 {

/// On a root object: a 1080 x 1920 rectangle that covers the view and follows the camera. A subtree that needs its own
/// place in the drawing order needs no Canvas, only an "order".
class Canvas : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Fit(); }

private:
    void Fit();
};

/// Fades a subtree and switches its input. Fields: alpha, interactable, blocksInput.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    /// When false, buttons below still swallow touches but do nothing.
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksInput = true;
};

/// Clips the drawing and the input of a subtree to the object's rectangle.
class ClipMask final : public Component {};

}  // namespace q7
