/*
 * Registers itself with GameManager in one of two roles, chosen by IsForeWin, and calls the
 * matching win step on contact with a DetectSpawn collider.
 */
#include "core/flow/WinDetectingCollider.h"

#include "core/flow/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace q7 {

void WinDetectingCollider::Describe(Fields& fields) {
    fields("IsForeWin", IsForeWin);
}

void WinDetectingCollider::OnCreate() {
    GameManager& game = *GameManager::Instance();
    if (IsForeWin) {
        game.SetWinDetectCollider2(this);
        // Registered but switched off, so it cannot win the game until it is activated.
        SetActive(false);
    } else {
        game.SetWinDetectCollider(this);
    }
}

void WinDetectingCollider::OnContactEnter(Collider& other) {
    if (!other.HasTag("DetectSpawn")) return;
    if (IsForeWin) {
        GameManager::Instance()->Win();
    } else {
        GameManager::Instance()->StartWin();
    }
}

}  // namespace q7
