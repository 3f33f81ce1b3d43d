/*
 * Sets up a pet's enemy type, its hover band and the spot or target it flies to.
 */
#include "combat/pets/Pet.h"

#include "core/entities/AIController.h"
#include "core/flow/GameManager.h"

namespace q7 {

void Pet::Init() {
    Character::Init();
    SetEnemyType(IngameType::ENEMY);
}

void Pet::OnStartHover() {
    m_HoverMinOffsetCameraY = -8;
    m_HoverMaxOffsetCameraY = 0;
    Character::OnStartHover();
}

void Pet::OnStartPetChasing() {
    // A camera at height 20 gives a spot between 19 and 21.
    m_PetChasingTarget = {Random::Range(-5.0f, 5.0f), GameManager::CameraPosition().y + Random::Range(-1.0f, 1.0f), 0};
}

void Pet1::Battlecry() {
    Pet::Battlecry();
    FollowTarget(AIController::FindingPlayer(), 3.0f * kLeft);
}

}  // namespace q7
