/// Marks the centre of the view. Without one the view is centred on the origin.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

/// Screen positions are canvas pixels from the bottom left; the viewport runs 0..1 from there.
class Camera : public Component {
public:
    void OnCreate() override;

    static Ref<Camera> Main();
    static Vec2 Center();

    /// At z 0.
    static Vec3 ScreenToWorld(Vec2 screen) { return {Center() + (screen - kCanvasSize * 0.5f) / kPixelsPerUnit, 0}; }
    static Vec2 WorldToScreen(Vec3 world) { return WorldToViewport(world) * kCanvasSize; }
    static Vec2 WorldToViewport(Vec3 world) { return (Vec2(world) - Center()) / kViewSize + 0.5f; }
};

}  // namespace q7
