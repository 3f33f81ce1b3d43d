#pragma once

#include "combat/weapons/MainPart.h"
#include "combat/weapons/MainWeaponSkillCooldown.h"

namespace q7 {

class Fighter;
class LaserController;
class MainShipPattern;
class SPMainShipShoot3;

/// The ship's main weapon. It carries the patterns of all five ships and fires the one of its record, drives ship 3's
/// beam, and times the special shot.
class WeaponMainPlayer : public MainPart {
public:
    void Describe(Fields& fields) override;
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;
    void ChangePart(int id, int level, int rank, float value1, float value2) override;
    void ConfigBulletInfo() override;
    void OnRunning() override;
    void Fire() override;
    void StopFire() override;
    int GetDamage() override;
    int GetBulletAmount() override;
    float GetReloadTime() override;
    float GetAttackSpeed() override { return m_ReloadTime; }

    void OnStartSuper() { IsSuper = true; }
    void OnExitSuper() { IsSuper = false; }
    void OnUpdateBooster();
    void SetLaserWidth(float size);
    void SetActiveLaser(bool isActive);
    Ref<Fighter> GetFighter() const;

    bool IsSuper = false;
    MainWeaponSkillCooldown m_MainWeaponSkillCooldown;

private:
    /// None for a record that belongs to no ship.
    Ref<MainShipPattern> PatternOf(int weaponID) const;
    void InitLaser();
    void InitSkill();
    void CastLaser();
    void PlayImpactSound();

    Ref<MainShipPattern> m_MainShip1ShootPattern;
    Ref<MainShipPattern> m_MainShip2ShootPattern;
    Ref<SPMainShipShoot3> m_MainShip3ShootPattern;
    Ref<MainShipPattern> m_MainShip4ShootPattern;
    Ref<MainShipPattern> m_MainShip5ShootPattern;
    Ref<LaserController> m_LaserController;
    /// What the beam stops at, normally and during the special.
    int m_LaserLayerMask = ~0;
    int m_SpecialLaserLayerMask = ~0;
};

}  // namespace q7
