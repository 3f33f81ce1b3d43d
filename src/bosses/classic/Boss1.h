#pragma once

#include <string_view>

#include "bosses/Boss.h"

namespace q7 {

class WeaponBoss1BigCenterGun;

/// Takes hits on its hull behind three small guns. At half its HP it sheds its armour, and the three big guns under it
/// must be destroyed.
class Boss1 : public Boss {
public:
    void OnCreate() override;
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) override;
    void Battlecry() override;

    void OnRunning() override;
    void OnWeaponRunning() override;
    using Boss::OnHit;
    void OnHit(int damage, Vec3 hitPosition) override;
    void Damaged(int damage) override;
    void Dead() override;

    void OnStartAppear() override;
    void OnStartHover() override;
    void OnStartTransform() override { IsHoldingFire = true; }
    void OnTransforming() override;

private:
    /// The values of m_EnragePoint.
    enum Phase { kHealthy, kDented, kStripped };
    enum class Skill { SideVolley, CenterShot, BigSideSalvo, BigCenterShot };

    bool IsFighting() const;
    void EnrageUp(int damage);
    void ShedArmour();
    void UpdateIdleAnim();
    void PlayIdleAnim();
    void PlayHullAnim(std::string_view name);

    void AttackBehavior();
    void HandleGunShoot(const Ref<MainPart>& gun);
    Routine OnDoingSkill1();
    Routine OnDoingSkill3();

    Ref<MainPart> m_MiniCenterGun;
    PartList m_MiniSideGuns;
    Ref<WeaponBoss1BigCenterGun> m_BigCenterGun;
    PartList m_BigSideGuns;
    PartList m_Phase2WeaponList;

    Skill m_CurrentSkillIndex = Skill::SideVolley;
    float m_WaitingNextShootTime = 2;
    bool IsShooting = false;
    // The pauses after the skills. They keep the reload times of the set-up.
    float m_MiniSideGunReloadTime = 1;
    float m_MiniCenterGunReloadTime = 5;
    float m_BigSideGunReloadTime = 2;
    float m_BigCenterGunReloadTime = 2;

    float m_IdleTime = 0;
    int m_CurrentIdleState = 1;
    float m_TransformingTime = 2;
};

}  // namespace q7
