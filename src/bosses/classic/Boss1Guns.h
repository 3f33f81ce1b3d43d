/// The guns of Boss1.
#pragma once

#include "bosses/BossPart.h"

namespace q7 {

class LineRenderer;

class WeaponBoss1MiniGun : public MainPart {};

class WeaponBoss1BigSideGun : public MainPart {};

/// Fires straight down.
class WeaponBoss1MiniCenterGun : public MainPart {
public:
    Vec3 GetFireDirection() override { return kDown; }
    void Fire() override;
};

/// Turns slowly after the ship, and shows an aiming line before it fires.
class WeaponBoss1BigCenterGun : public BarrelGun {
public:
    void Describe(Fields& fields) override;
    void OnRunning() override;
    void Destroy() override;

    void PlayLaserLine();
    void StopLaserLine();

private:
    void OnSetUp() override;

    Ref<LineRenderer> m_DirectionLaser;
    float m_CurrentLaserWidth = 1;
};

}  // namespace q7
