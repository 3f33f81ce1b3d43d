/*
 * Fires one text picture per shot: the text becomes rows of angles, and a coroutine sends them out
 * with a pause between rows. With nothing to draw, the start and done events still run.
 */
#include "combat/patterns/SPPaint.h"

#include "combat/patterns/PaintData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Volley.h"

namespace q7 {

void SPPaint::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_PaintDataText", _PaintDataText);
    fields("_PaintCenterAngle", _PaintCenterAngle);
    fields("_BetweenAngle", _BetweenAngle);
    fields("_NextLineDelay", _NextLineDelay);
}

std::vector<std::vector<float>> SPPaint::LoadPaintData() {
    // The list is tested first, because the index and the modulo below need at least one text.
    if (_PaintDataText.empty() || _PaintDataText[m_PictureIndex].empty()) {
        Log::Warning("Cannot load paint data because PaintDataText file is empty.");
        return {};
    }
    const std::string& text = _PaintDataText[m_PictureIndex];
    // Three pictures come in the order 0, 1, 2, 0.
    m_PictureIndex = (m_PictureIndex + 1) % _PaintDataText.size();
    return ReadPaintData(text, _PaintCenterAngle, _BetweenAngle);
}

Routine SPPaint::Paint() {
    const std::vector<std::vector<float>> rows = LoadPaintData();
    OnStartShoot();
    for (size_t row = 0; row < rows.size(); ++row) {
        if (row > 0) co_await Volley::Wait(_NextLineDelay);
        for (const float angle : rows[row]) {
            const Ref<Bullet> bullet = SpawnBullet(GetGunPos());
            if (!bullet) {
                // Leaves both loops at once; a break would only end this row.
                OnShotDone();
                co_return;
            }
            bullet->OnPaintSetup(angle);
            OnBulletAppear();
        }
    }
    OnShotDone();
}

}  // namespace q7
