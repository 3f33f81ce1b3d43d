/// The small eye. It hovers on its own, or sits on a boss that puts it to sleep, wakes it and waits for its beam.
#pragma once

#include "enemies/EyeLaserEnemy.h"

namespace q7 {

class Enemy121 : public EyeLaserEnemy {
public:
    Enemy121() : EyeLaserEnemy({.degrees = 20, .degreesPerSecond = 15}) {}

    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void Battlecry() override;
    void OnWeaponRunning() override;
    /// Also ends a running charge or beam, and freezes the turn towards the ship.
    void StopFire() override;
    void ResumeFire() override;
    void OnStartRotate() override;
    void OnRotating() override;
    void OnStartHover() override;
    void OnChangeEnragePoint(int point) override;
    /// Lets a running shot end first.
    void MoveOut() override;

    /// Asleep it neither fires nor can be hit.
    void Sleep();
    void WakeUp();
    /// Halves the time between shots.
    void SpeedUp();
    /// False only while the beam is on.
    bool IsFinishedShoot() const;

private:
    void Arm();
    void LeaveAfterShot();

    Ref<MainPart> m_WeaponEyeLaser;
    bool IsSleeping = false;
    bool IsPauseGun = false;
};

}  // namespace q7
