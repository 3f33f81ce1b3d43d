/// Draws a sprite in the world, 100 pixels to the unit, with its pivot on the object.
#pragma once

#include "engine/render/Renderer.h"

namespace q7 {

/// Fields: flipX, flipY, silhouette.
class SpriteRenderer : public Picture {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Affine& world) override;

    bool flipX = false;
    bool flipY = false;
    /// Draws only the outline, filled with the colour: a shadow or a flash overlay.
    bool silhouette = false;
};

}  // namespace q7
