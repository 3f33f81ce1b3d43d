#pragma once

#include <string>
#include <vector>

#include "combat/patterns/ShootPattern.h"

namespace q7 {

/// Draws a picture in bullets, row by row; each shot takes the next picture. The weapon's count plays no part.
class SPPaint : public ShootPattern {
public:
    void Describe(Fields& fields) override;
    void Shoot() override { Start(Paint()); }

private:
    std::vector<std::vector<float>> LoadPaintData();
    Routine Paint();

    /// The pictures' texts; see ReadPaintData.
    std::vector<std::string> _PaintDataText;
    float _PaintCenterAngle = 180;
    float _BetweenAngle = 2;
    float _NextLineDelay = 0.075f;
    size_t m_PictureIndex = 0;
};

}  // namespace q7
