/*
 * Draws one sprite as a single rectangle in world units, placed around its pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace q7 {

void SpriteRenderer::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("silhouette", silhouette);
}

void SpriteRenderer::Draw(Painter& painter, const Affine& world) {
    // A flip negates the scale, so the rectangle mirrors about the pivot: 200 pixels with the
    // pivot at 50 run from -0.5 to 1.5, or flipped from 0.5 to -1.5.
    const Vec2 scale = Vec2(flipX ? -1 : 1, flipY ? -1 : 1) / kPixelsPerUnit;
    const Bounds local{-sprite.Pivot() * scale, (sprite.Size() - sprite.Pivot()) * scale};
    painter.Rect(sprite, world, local, color, silhouette ? Blend::Silhouette : BlendOf(additive));
}

}  // namespace q7
