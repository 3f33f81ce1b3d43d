/*
 * Turns a stretch of line or trail into textured quads, one for each repeat of the texture that it
 * touches, blending centre, side and colour between the two cuts.
 */
#include "engine/render/Ribbon.h"

namespace q7 {
namespace {

/// Far more than any line on screen has; it bounds the work for a broken one.
constexpr int kMaxRepeats = 256;

}  // namespace

Vec2 RibbonSide(Vec2 direction, float width) {
    return Normalized({-direction.y, direction.x, 0}) * (width / 2);
}

void DrawRibbon(Painter& painter, const Sprite& sprite, Blend blend, const RibbonEdge& from, const RibbonEdge& to) {
    // Also keeps the division in `corner` from being by zero.
    if (to.u <= from.u) return;
    for (int i = 0; i < kMaxRepeats; ++i) {
        // From u 0.25 to 2.5 the pieces are 0.25 to 1, 1 to 2 and 2 to 2.5.
        const float repeat = std::floor(from.u) + static_cast<float>(i);
        if (repeat >= to.u) return;
        const auto corner = [&](float u, float v) {
            const float t = (u - from.u) / (to.u - from.u);
            return Corner{Lerp(from.center, to.center, t) + Lerp(from.side, to.side, t) * (2 * v - 1),
                          {u - repeat, v},
                          Lerp(from.color, to.color, t)};
        };
        const float start = std::max(from.u, repeat);
        const float end = std::min(to.u, repeat + 1);
        painter.Quad(sprite, {corner(start, 0), corner(end, 0), corner(end, 1), corner(start, 1)}, blend);
    }
}

}  // namespace q7
