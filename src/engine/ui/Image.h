/// A sprite stretched over a UI rectangle. A sprite with slice borders keeps its corners.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace q7 {

/// Where a partial fill starts. The radial ones start at the top.
enum class ImageFill { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// The public members are its fields, with `nativeSize`, which sizes the rectangle to the sprite on loading. The sprite
/// "white" gives a flat colour; no sprite draws nothing, but still takes touches.
class Image : public Picture {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Affine& world) override;

    void SetNativeSize();

    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    /// Multiplies the slice borders.
    float sliceScale = 1;
    /// Touches stop here. They go to the nearest button or scroll view on or above this object.
    bool blocksInput = true;
    /// Cross-fades to a second sprite as the ratio goes to 1.
    Sprite mixSprite;
    float mixRatio = 0;

private:
    void DrawSprite(Painter& painter, const Affine& world, const Sprite& shown, Color tint);
};

}  // namespace q7
