/*
 * Draws the line as one ribbon strip for each pair of neighbouring points, in two passes: the
 * first measures the whole length, the second places width, colour and texture by the share of it
 * covered so far.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Ribbon.h"
#include "engine/scene/Fields.h"

namespace q7 {

void LineRenderer::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields("points", points);
    fields("worldSpace", worldSpace);
    // One value fills both ends; the separate names come later, so they have the last word.
    fields("width", startWidth);
    fields("width", endWidth);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("endColor", endColor);
    fields("tileLength", tileLength);
    fields("textureScale", textureScale);
    fields("textureOffset", textureOffset);
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    if (static_cast<size_t>(index) >= points.size()) points.resize(index + 1, point);
    points[index] = point;
}

void LineRenderer::Draw(Painter& painter, const Affine& world) {
    if (!sprite || (startWidth <= 0 && endWidth <= 0)) return;
    const auto at = [&](size_t i) { return worldSpace ? Vec2(points[i]) : world.Point(points[i]); };
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(at(i - 1), at(i));
    // The shares below are divided by the length. This also stops an empty list before its last
    // index is taken.
    if (length < kTolerance) return;

    const float repeats = tileLength > 0 ? length / tileLength : textureScale;
    RibbonEdge previous;
    float covered = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = at(i > 0 ? i - 1 : 0);
        covered += glm::distance(before, at(i));
        const float t = covered / length;
        // The direction runs from the point before to the point after, and both strips at a bend
        // share this edge, so no gap opens between them.
        const Vec2 direction = at(std::min(i + 1, points.size() - 1)) - before;
        const RibbonEdge edge{at(i), RibbonSide(direction, Lerp(startWidth, endWidth, t)), textureOffset + repeats * t,
                              color * Lerp(kWhite, endColor, t)};
        if (i > 0) DrawRibbon(painter, sprite, BlendOf(additive), previous, edge);
        previous = edge;
    }
}

}  // namespace q7
