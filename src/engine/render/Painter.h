/// What renderers draw with: textured quads in world space, batched until the texture or the clip changes.
#pragma once

#include <array>
#include <span>

#include "engine/render/Sprite.h"

namespace q7 {

class RenderDevice;

/// A corner of a quad. `uv` runs 0..1 over the sprite, from its bottom left.
struct Corner {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

enum class Blend { Normal, Additive, Silhouette };

inline Blend BlendOf(bool additive) {
    return additive ? Blend::Additive : Blend::Normal;
}

/// Colours are multiplied by the tint in force, and the flash in force is added, so renderers need not know of either.
class Painter {
public:
    explicit Painter(RenderDevice& device) : m_Device(device) {}

    /// Corners in order around the quad. Repeating the last one makes a triangle.
    void Quad(const Sprite& sprite, const std::array<Corner, 4>& corners, Blend blend = Blend::Normal);
    /// The part `uv` of a sprite over a rectangle of the space that `world` maps.
    void Rect(const Sprite& sprite, const Affine& world, const Bounds& local, Color color, Blend blend = Blend::Normal,
              const Bounds& uv = {{0, 0}, {1, 1}});

    void SetTint(Color tint) { m_Tint = tint; }
    void SetFlash(float flash) { m_Flash = flash; }

private:
    RenderDevice& m_Device;
    Color m_Tint;
    float m_Flash = 0;
};

}  // namespace q7
