/*
 * Moves the camera along m_Direction while IsMoving is set, and passes shakes on to the shaker.
 * Only the main camera registers with the GameManager and has the HUD update its border, and it
 * does so on creation.
 */
#include "core/flow/CameraController.h"

#include "battle/hud/PanelIngame.h"
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "engine/scene/Fields.h"

namespace q7 {

void CameraController::Describe(Fields& fields) {
    fields("IsMainCamera", IsMainCamera);
    fields("m_TopBorder", m_TopBorder);
    fields("m_LeftBorder", m_LeftBorder);
    fields("m_RightBorder", m_RightBorder);
    fields("m_BottomBorder", m_BottomBorder);
    fields("m_Shaker", m_Shaker);
    fields("m_ShakerParameters", m_ShakerParameters);
    fields("m_Background", m_Background);
    fields("m_Speed", m_Speed);
    fields("m_Direction", m_Direction);
}

void CameraController::OnCreate() {
    if (m_Background) m_Background->SetSortingLayer("Background");
    // The background layer above is set for every camera; what follows is for the main one.
    if (!IsMainCamera) return;
    GameManager::Instance()->SetCameraController(this);
    if (const Ref<PanelIngame> hud = GUIManager::Instance()->GetPanelIngame()) hud->UpdateBorder();
}

void CameraController::OnFrame() {
    if (IsMoving) Self().Translate(GetMovement());
}

Vec3 CameraController::GetMovement() const {
    const GameManager& game = *GameManager::Instance();
    // The camera stands still while paused or lost, though IsMoving stays set, so it goes on by
    // itself afterwards.
    if (game.IsPause || game.IsLoss || game.IsPreLose) return kZero;
    // Normalizing makes m_Speed alone decide the pace: a direction of length 3 at speed 2 covers
    // 0.04 in 0.02 s.
    return Normalized(m_Direction) * m_Speed * Time::Delta();
}

void CameraController::Shake(float force) {
    // Only the force changes; the other shake parameters keep their configured values.
    m_ShakerParameters.force = force;
    if (m_Shaker) m_Shaker->shake(m_ShakerParameters);
}

}  // namespace q7
