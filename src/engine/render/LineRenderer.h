/// Draws a textured ribbon through points: beams and lightning. The texture's x runs along the line.
#pragma once

#include "engine/render/Renderer.h"

namespace q7 {

/// Fields: points, worldSpace, startWidth, endWidth, width (both), endColor, tileLength, textureOffset, textureScale.
class LineRenderer : public Picture {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Affine& world) override;

    /// Lengthens the line if need be.
    void SetPoint(int index, Vec3 point);
    void SetWidth(float width) { startWidth = endWidth = width; }

    std::vector<Vec3> points{kZero, kZero};
    bool worldSpace = true;
    /// In world units.
    float startWidth = 1;
    float endWidth = 1;
    /// Multiplies the colour towards the last point.
    Color endColor;
    /// World units for one repeat of the texture; 0 stretches it `textureScale` times over the whole line.
    float tileLength = 0;
    float textureScale = 1;
    /// In repeats.
    float textureOffset = 0;
};

}  // namespace q7
