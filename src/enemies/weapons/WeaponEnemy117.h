/// A sweeping gun: it turns to one side, fires, swings to and fro while its pattern runs, and turns back. Its angles
/// are degrees clockwise from its rest.
#pragma once

#include "combat/weapons/MainPart.h"

namespace q7 {

class WeaponEnemy117 : public MainPart {
public:
    void Describe(Fields& fields) override;
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;
    void OnRunning() override;
    /// Along the barrel.
    Vec3 GetFireDirection() override { return GetGunPos() - Position(); }
    /// Ignored while a volley runs.
    void Fire() override;

private:
    /// Degrees a second.
    static constexpr float m_RotatingSpeed = 60;

    void TurnTo(float angle, Callback then);
    void OpenFire();
    void Swing();

    /// Where the first turn ends. The swings are always 30 degrees to each side.
    float m_CornerAngle = 30;
    float m_CurrentCornerAngle = 0;
    float m_EndRotatingAngle = 0;
    bool IsRotating = false;
    bool IsFiring = false;
    Callback m_RotatedCallback;
};

}  // namespace q7
