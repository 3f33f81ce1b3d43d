/// Fills a rectangle around the object with a repeating texture: backgrounds and cloud layers.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace q7 {

/// Fields: material, size, offset, scroll, fixedToCamera. A material's texture takes the place of the sprite.
class TiledRenderer : public Picture {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void Draw(Painter& painter, const Affine& world) override;

    Ref<Material> material;
    /// In local units; one repeat has the texture's own size.
    Vec2 size = kViewSize;
    /// In repeats, added to the material's. A growing y moves the picture down.
    Vec2 offset{0};
    /// Repeats a second.
    Vec2 scroll{0};
    /// Centres the rectangle on the view, wherever the object is.
    bool fixedToCamera = false;
};

}  // namespace q7
