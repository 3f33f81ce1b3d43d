/// Scrolls the play camera, and carries the borders of the play area.
#pragma once

#include "core/flow/Shaker.h"

namespace q7 {

class CameraController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    void Go() { IsMoving = true; }
    void Stop() { IsMoving = false; }
    /// This frame's scroll, for whatever follows the camera. Zero while the game is paused, lost or about to be.
    Vec3 GetMovement() const;
    void Shake(float force);

    bool IsMainCamera = false;
    Ref<SceneObject> m_TopBorder, m_LeftBorder, m_RightBorder, m_BottomBorder;
    Ref<Shaker> m_Shaker;
    Shaker::Parameters m_ShakerParameters;
    Ref<SceneObject> m_Background;
    bool IsMoving = true;
    /// Units a second.
    float m_Speed = 0;
    Vec3 m_Direction = kUp;
};

}  // namespace q7
