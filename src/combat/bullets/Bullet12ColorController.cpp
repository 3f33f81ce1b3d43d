/*
 * Tints the two slash particle systems with the catalogue's colour for a level, replacing its
 * alpha with 1 on the main slash and 0.7 on the outer one; an unset system is skipped.
 */
#include "combat/bullets/Bullet12ColorController.h"

#include "data/catalogue/GameData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Bullet12ColorController::Describe(Fields& fields) {
    fields("m_MainSlash", m_MainSlash);
    fields("m_OuterSlash", m_OuterSlash);
}

void Bullet12ColorController::SetBulletLevel(int level) {
    const Color color = Catalogue().GetBullet12MainColor(level);
    if (m_MainSlash) m_MainSlash->color = color.WithAlpha(1);
    if (m_OuterSlash) m_OuterSlash->color = color.WithAlpha(0.7f);
}

}  // namespace q7
