/// What every hostile craft shares, bosses included: the life timer with its two enrage points, the firing gate, the
/// death with its rewards, and the silent removal of whatever leaves the play area.
#pragma once

#include "core/entities/Character.h"

namespace q7 {

class Enemy : public Character {
public:
    /// No enemy fires at a ship further away, and one that falls this far behind it is removed.
    static constexpr float kRange = 19;

    Enemy() { m_IngameType = IngameType::ENEMY; }

    /// Also sets the floor of the reload time. The kinds and bosses replace this step, and so have none.
    void OnCreate() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    bool HandleMessage(const Telegram& telegram) override;
    void Reset() override;
    /// Only counts once the enemy has come into view.
    void OnHit(int damage, Vec3 hitPosition) override;
    void OnHit(int damage) override { OnHit(damage, Position()); }
    void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) override;
    void OnWeaponRunning() override;
    void OnRunning() override;
    /// Does nothing to an enemy that is back in its pool, nor does Execute.
    void Dead() override;
    void OnStartDead() override;
    void OnMovingBySplineOrbit() override;
    void OnStartMoveOut() override;
    void OnMovingOut() override;
    void OnExitAppear() override;
    /// Removes the enemy without rewards.
    void Execute() override;
    bool IsGoodToDeadDrop() override;

    virtual void OnDrop();
    /// Turns the up axis of every gun sprite to the ship.
    virtual void OnFacingGunToPlayer();
    virtual void OnChangeEnragePoint(int point);
    virtual bool IsReadyToShoot();
    virtual void MoveOut();
    /// One frame of growing to full size, while `_IsZoom` is set.
    virtual void Zoom();

    /// What ramming this enemy costs the ship.
    int GetImpactDamage();
    /// Picks a hovering point on the side away from `other`.
    Vec3 FindOtherHoveringPosition(Vec3 other);

    /// Its death starts the win check, and it never leaves by itself.
    bool IsLastEnemy = false;
    /// It counts as no kill and ignores the order to move out.
    bool IsBossPart = false;
    EnemyType m_EnemyType = EnemyType::SMALL;
    bool _IsZoom = false;

protected:
    static constexpr float kGraceSeconds = 2;

    bool IsShipInRange() const;
    bool IsLeftBehind() const;
    float HeightAboveCamera() const;
    /// Tells the profile and the quests.
    void CountKill() const;
    void ReturnToPool();
    void HalveReloadTimes();
    /// Only a plain sprite fades.
    void SetImageAlpha(float alpha);

    /// While it runs, leaving the view does not remove the enemy.
    float m_MinLifeTime = kGraceSeconds;
    float m_CurrentLifeTime = 0;
    /// 0, then 1 and 2 as a medium enemy outstays its welcome. Bosses count their phases in it.
    int m_EnragePoint = 0;
    Vec3 m_OutPosition{0};
};

}  // namespace q7
