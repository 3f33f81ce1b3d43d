/*
 * Finds the player's ship afresh through GameManager at each call and keeps no reference to it, so
 * a ship that comes, goes or is replaced needs no notice here.
 */
#include "core/entities/AIController.h"

#include "combat/ship/Fighter.h"
#include "core/flow/GameManager.h"

namespace q7 {
namespace {

Ref<AIController> instance;

}  // namespace

Ref<AIController> AIController::Instance() {
    return instance;
}

void AIController::OnCreate() {
    instance = this;
}

Ref<SceneObject> AIController::FindingPlayer() {
    return ObjectArg(GameManager::Instance()->GetFighter()).Object();
}

Vec3 AIController::GetPlayerPosition() {
    const Ref<SceneObject> ship = FindingPlayer();
    return ship ? ship->Position() : kZero;
}

}  // namespace q7
