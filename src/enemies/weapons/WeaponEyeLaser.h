/// An eye's beam, along its owner's underside: a second of charge, a moment of harmless light, then damage in every
/// frame. The owner starts a shot with Fire and PlayStartEffect.
#pragma once

#include "combat/weapons/MainPart.h"

namespace q7 {

class LaserController;
class ParticleSystem;
class SPLightningLine;

class WeaponEyeLaser : public MainPart {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;
    void OnRunning() override;
    Vec3 GetFireDirection() override;
    /// Ends a charge or a beam at once, and reports the shot done even if none ran.
    void StopFire() override;
    void Fire() override;

    /// Starts the charge.
    void PlayStartEffect();

private:
    void StartBeam();
    void GoIdle();

    Ref<ParticleSystem> m_Tail;
    Ref<LaserController> m_LaserController;
    Ref<SPLightningLine> m_SPLightingLine;
    float m_ChargeTime = 0;
    float m_ShootingTime = 0;
    bool IsCharging = false;
    bool IsShooting = false;
    bool IsReadyNextShoot = true;
};

}  // namespace q7
