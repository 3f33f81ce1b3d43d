/// The strip of quads that lines and trails are made of.
#pragma once

#include "engine/render/Painter.h"

namespace q7 {

/// A cut across a ribbon.
struct RibbonEdge {
    Vec2 center{0};
    /// From the centre to the left rim.
    Vec2 side{0};
    /// The texture's x, in repeats.
    float u = 0;
    Color color;
};

/// The `side` of a ribbon of that width that runs along `direction`.
Vec2 RibbonSide(Vec2 direction, float width);

/// Fills the ribbon between two cuts. `u` must rise; the piece is split wherever the texture starts over.
void DrawRibbon(Painter& painter, const Sprite& sprite, Blend blend, const RibbonEdge& from, const RibbonEdge& to);

}  // namespace q7
