/*
 * Covers a rectangle with copies of a texture, one quad for each repeat, cut off at the
 * rectangle's edges. OnFrame moves the offset by the scroll speed, and Draw turns that offset into
 * the grid of repeats to paint. A material, if set, supplies the texture and adds its own tint and
 * offset.
 */
#include "engine/render/TiledRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace q7 {

void TiledRenderer::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields("material", material);
    fields("size", size);
    fields("offset", offset);
    fields("scroll", scroll);
    fields("fixedToCamera", fixedToCamera);
}

void TiledRenderer::OnFrame() {
    // Whole repeats look alike, so only the fraction is kept and the offset cannot grow until it
    // loses precision.
    if (scroll != Vec2(0)) offset = glm::fract(offset + scroll * Time::Delta());
}

void TiledRenderer::Draw(Painter& painter, const Affine& world) {
    const Sprite& texture = material ? material->texture : sprite;
    if (!texture) return;
    const Color tint = material ? color * material->tint : color;
    const Vec2 tile = texture.Size() / kPixelsPerUnit;
    const Vec2 shift = glm::fract(material ? offset + material->offset : offset);
    // Only the origin moves to the camera; the object's rotation and scale still apply.
    const Affine space{world.x, world.y, fixedToCamera ? Camera::Center() : world.origin};

    // Texture coordinates must stay within 0..1, so each repeat is a quad of its own. Unshifted, one is centred.
    const Vec2 half = size * 0.5f;
    // With size 4, tile 2 and no shift, the origin is -1 and the columns run from -1 to 1, showing
    // -2..-1, -1..1 and 1..2.
    const Vec2 origin = -(shift + 0.5f) * tile;
    const glm::ivec2 first = glm::floor((-half - origin) / tile);
    const glm::ivec2 last = glm::floor((half - origin) / tile);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 corner = origin + Vec2(column, row) * tile;
            const Bounds shown{glm::max(corner, -half), glm::min(origin + Vec2(column + 1, row + 1) * tile, half)};
            // A repeat that starts exactly on the far edge has no width: size 2 and tile 2 give a
            // column 1 from 1 to 1.
            if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) continue;
            const Bounds uv{(shown.min - corner) / tile, (shown.max - corner) / tile};
            painter.Rect(texture, space, shown, tint, BlendOf(additive), uv);
        }
    }
}

}  // namespace q7
