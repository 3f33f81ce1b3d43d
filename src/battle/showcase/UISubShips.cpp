/*
 * Gives the wing weapons their own bullet sprite and adds beams that are switched on for a while.
 * A beam is a scene object outside the bullet list, so ships that have one extend ClearBullet to
 * switch it off too.
 */
#include "battle/showcase/UISubShips.h"

#include "battle/loadout/PopupMapDetails.h"
#include "combat/beams/ThunderEffect.h"
#include "core/framework/Yielders.h"
#include "engine/scene/Fields.h"

namespace q7 {

Sprite UISubShip::BulletSprite() const {
    return Popup().m_SelectedSubBulletSprite;
}

void UISubShip::Flash(Ref<SceneObject> beam, float seconds) {
    beam->SetActive(true);
    CallAfter(seconds, {this, [beam] { beam->SetActive(false); }});
}

Routine UISubShip2::Stream() {
    // Firing is part of the loop's condition, so the stream ends at the first bullet it cannot
    // get.
    for (int i = 0; i < m_BulletAmount && FireUp(Position()); ++i) co_await Yielders::Get(m_FireRate);
}

void UISubShip3::Describe(Fields& fields) {
    UISubShip::Describe(fields);
    fields("m_LightningLine", m_LightningLine);
}

void UISubShip3::OnFirstFrame() {
    // The ends are kept in local space and turned back into world space for each bolt, so the
    // lightning stays with the ship when it moves.
    startPoint = Self().WorldToLocal(m_LightningLine->m_StartObject->Position());
    endPoint = Self().WorldToLocal(m_LightningLine->m_EndObject->Position());
    m_LightningLine->SetActive(false);
}

void UISubShip3::Shoot() {
    Flash(m_LightningLine->Self(), 1);
    m_LightningLine->Setup(Self().LocalToWorld(startPoint), Self().LocalToWorld(endPoint));
    m_LightningLine->SetOrderLayer("UI", Self().SortingOrder());
}

void UISubShip3::ClearBullet() {
    UISubShip::ClearBullet();
    m_LightningLine->SetActive(false);
}

void UISubShip5::Describe(Fields& fields) {
    UISubShip::Describe(fields);
    fields("laser", laser);
}

void UISubShip5::ClearBullet() {
    UISubShip::ClearBullet();
    laser->SetActive(false);
}

}  // namespace q7
