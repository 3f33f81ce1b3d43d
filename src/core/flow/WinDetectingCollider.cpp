#include "core/flow/WinDetectingCollider.h"

#include "core/flow/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace q7 {

void WinDetectingCollider::Describe(Fields& fields) { fields("IsForeWin", IsForeWin); }

void WinDetectingCollider::OnCreate() {
    GameManager& game = *GameManager::Instance();
    (IsForeWin ? game.m_WinDetectCollider2 : game.m_WinDetectCollider) = this;
    if (IsForeWin) SetActive(false);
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
