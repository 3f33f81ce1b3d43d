#pragma once

#include "bosses/Boss.h"

namespace q7 {

class WeaponBoss5BigCenterGun;

/// Holds still behind six side guns and a laser. Once they are gone it opens its shells over four sweeping guns and a
/// second centre gun. Hits on the hull do nothing.
class Boss5 : public Boss {
public:
    void OnCreate() override;
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void Battlecry() override;

    void OnRunning() override;
    void OnWeaponRunning() override;
    void Fire() override;
    /// Only checks whether a stage is over.
    void Damaged(int /*damage*/) override { CountingPoint(); }

    void OnAppearing() override;
    void OnStartTransform() override;
    void OnTransforming() override;

private:
    /// While the laser is due, charging or firing, no other gun runs.
    bool TryLaser();
    /// In the first stage, between the arrival and the transformation.
    bool CanTransform() const;
    void ActiveWeapon();
    void CountingPoint();
    void OnWaitingActiveMiniGun();

    PartList m_LeftMiniSideGuns;
    PartList m_RightMiniSideGuns;
    Ref<WeaponBoss5BigCenterGun> m_WeaponBigCenterGun;
    PartList m_SmallSweepingGuns;
    PartList m_BigSweepingGuns;
    Ref<MainPart> m_WeaponBigCenterGun2;

    float m_DelayedMiniGunTime = 0;
    float m_TransformTime = 2;
};

}  // namespace q7
