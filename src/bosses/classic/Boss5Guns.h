/// The guns of Boss5.
#pragma once

#include "bosses/BossPart.h"

namespace q7 {

class LaserController;
class SPLightningLine;

/// Its image goes with it, even where it leaves no wreck.
class VanishingGun : public BarrelGun {
public:
    void Destroy() override;
};

class WeaponBoss5MiniSideGun : public VanishingGun {
    void OnSetUp() override { OnEachBullet({this, &WeaponBoss5MiniSideGun::PlayHeadGunEffect}); }
};

/// Fires bullets between beams. It charges for each beam, and turns after the ship all the while.
class WeaponBoss5BigCenterGun : public VanishingGun {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Reset() override { EndBeam(); }
    void OnRunning() override;
    void OnReloading() override;
    void Fire() override;
    void StopFire() override;
    void Destroy() override;

    /// Stays true until the beam has ended.
    bool IsLaserReady() const { return !IsDestroyed() && m_LaserReloadTime <= 0; }
    void PlayStartLaserEffect();

private:
    static constexpr float m_LaserMaxReloadTime = 6;

    void OnSetUp() override;
    void PlayLaser();
    void StopLaser();
    void EndBeam();

    Ref<LaserController> m_LaserController;
    Ref<SPLightningLine> m_SPLightingLine;
    float m_ChargeTime = 0;
    float m_ShootingTime = 0;
    bool IsCharging = false;
    bool IsShooting = false;
    float m_LaserReloadTime = m_LaserMaxReloadTime;
};

/// Glows for half a second before it fires.
class WeaponBoss5BigCenterGun2 : public BossPart {
public:
    void OnReloading() override { ReloadWithWarning(0.5f); }
};

/// Swings to one side, then sweeps its burst across to the other. Its barrel is its up axis.
class WeaponBoss5MiniGun : public VanishingGun {
public:
    void Describe(Fields& fields) override;
    void ActiveStandalone(int maxHP) override;
    void OnRunning() override;
    void Fire() override { StartShoot(); }
    void StartShoot();

private:
    enum class Phase { Swinging, Sweeping };

    void OnSetUp() override;
    Ref<Skeleton> Rig() const { return m_PartSprite ? m_PartSprite->m_SkeletonAnim : nullptr; }

    /// Clockwise degrees: where the sweep ends and where it starts.
    float m_TargetRotate = 240;
    float m_CurrentRotate = 120;
    Phase m_ShootingState = Phase::Swinging;
};

}  // namespace q7
