/*
 * Turns a sprite and four coloured corners into quads for the device, leaving out what is clear or
 * outside the view. Tint and flash stay in force between calls until they are set again.
 */
#include "engine/render/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"

namespace q7 {
namespace {

// Tests the box around the corners, so a turned quad just outside a corner of the view may still
// pass.
bool IsInView(const std::array<Corner, 4>& corners) {
    Bounds around{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) {
        around = {glm::min(around.min, corner.position), glm::max(around.max, corner.position)};
    }
    const Vec2 center = Camera::Center();
    return around.Overlaps({center - kViewSize * 0.5f, center + kViewSize * 0.5f});
}

}  // namespace

void Painter::Quad(const Sprite& sprite, const std::array<Corner, 4>& corners, Blend blend) {
    const bool clear = std::all_of(corners.begin(), corners.end(), [](const Corner& c) { return c.color.a <= 0; });
    if (!sprite || clear || !IsInView(corners)) return;

    std::array<Corner, 4> shaded = corners;
    for (Corner& corner : shaded) {
        const Color color = corner.color * m_Tint;
        const float alpha = Clamp01(color.a);
        // Premultiplied, a colour with alpha 0 takes nothing from what lies below and is simply
        // added. Red 1 at alpha 0.5 becomes red 0.5, with alpha 0.5 for normal blending and 0 for
        // additive.
        corner.color = {color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0 : alpha};
    }
    // Judged after the tint, since a half-clear tint makes an opaque corner see-through.
    const bool covers =
        blend == Blend::Normal && std::ranges::all_of(shaded, [](const Corner& c) { return c.color.a >= 1; });
    m_Device.AddQuad(m_Device.Place(*sprite.Data(), blend == Blend::Silhouette, covers), shaded);

    // The flash is a white silhouette laid over the sprite: 0.25 on a corner of alpha 0.8 gives
    // white at 0.2.
    if (m_Flash <= 0 || blend != Blend::Normal) return;
    for (Corner& corner : shaded) {
        const float white = corner.color.a * Clamp01(m_Flash);
        corner.color = {white, white, white, white};
    }
    m_Device.AddQuad(m_Device.Place(*sprite.Data(), true, false), shaded);
}

void Painter::Rect(const Sprite& sprite, const Affine& world, const Bounds& local, Color color, Blend blend,
                   const Bounds& uv) {
    Quad(sprite,
         {Corner{world.Point(local.min), uv.min, color},
          Corner{world.Point({local.max.x, local.min.y}), {uv.max.x, uv.min.y}, color},
          Corner{world.Point(local.max), uv.max, color},
          Corner{world.Point({local.min.x, local.max.y}), {uv.min.x, uv.max.y}, color}},
         blend);
}

}  // namespace q7
