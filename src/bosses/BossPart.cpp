/*
 * Adds the steps that boss guns share: reactions to bullets, a warning late in the reload and a
 * gradual turn towards the player.
 */
#include "bosses/BossPart.h"

#include "combat/patterns/ShootPattern.h"
#include "core/entities/AIController.h"

namespace q7 {

void BossPart::OnEachBullet(Callback reaction) {
    if (m_ShootPattern) m_ShootPattern->onBulletAppearCallback.Add(std::move(reaction));
}

void BossPart::HideImage() {
    if (m_PartSprite) m_PartSprite->ShowImage(false);
}

void BossPart::ReloadWithWarning(float seconds) {
    // Remembers the countdown before the step, so that the effect plays only on the frame that
    // crosses the mark. With 0.7, going from 0.71 to 0.69 plays it and the next frame does not.
    const bool wasEarly = m_CurrentReloadTime > seconds;
    MainPart::OnReloading();
    if (wasEarly && m_CurrentReloadTime <= seconds && !IsHoldingFire) PlayPrefireEffect();
}

float BossPart::HeadingToPlayer(const SceneObject& gun) {
    return HeadingOf(gun.Position() - AIController::GetPlayerPosition());
}

void BossPart::TurnTowards(SceneObject& gun, float rotation, float rate) {
    gun.SetRotation(LerpAngle(gun.Rotation(), rotation, rate * Time::Delta()));
}

}  // namespace q7
