#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/bullets/BulletInfo.h"
#include "combat/weapons/IWeaponInterface.h"
#include "core/entities/CharacterPart.h"
#include "core/entities/PartSprite.h"

namespace q7 {

class Animator;
class BuffInfo;
class HPBar;
class ParticleGroup;
class ShootPattern;
class SpriteRenderer;

/// A weapon of any character. It reloads, fires its pattern when its owner tells it to, and fills the record that its
/// bullets copy. In stand-alone mode it is also a target with its own HP.
class MainPart : public CharacterPart, public IWeaponInterface {
public:
    MainPart();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    using CharacterPart::OnHit;
    void OnHit(int damage, Vec3 hitPos) override;
    bool IsDead() const override { return IsStandalone ? m_HP <= 0 : IsDead2; }
    /// Starts a new life: clears the events and wires the pattern again.
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) override;

    Vec3 GetGunPos() override;
    Vec3 GetFireDirection() override { return Normalized(m_FireDirection); }
    int GetBulletAmount() override;
    int GetDamage() override;

    /// Every frame while the part is ready and alive.
    virtual void OnRunning();
    virtual void OnReloading();
    virtual void StopFire() { IsHoldingFire = true; }
    virtual void ResumeFire() { IsHoldingFire = false; }
    virtual void OnFacingToTarget();
    virtual void ActiveStandalone(int maxHP);
    virtual void Destroy();
    /// Fires whatever the countdown and the hold flag say; the owner tests IsReadyToShoot.
    virtual void Fire();
    virtual void PlayFireEffect() { PlayFireEffect("Fire_1"); }
    virtual void PlayAnimFire(AnimationCompletedCallback completed = nullptr);
    virtual float GetAttackSpeed();
    virtual float GetReloadTime() { return m_ReloadTime; }
    virtual bool IsReadyToShoot();
    virtual void ConfigBulletInfo();

    void initReloadTime(float seconds) { m_ReloadTime = m_CurrentReloadTime = seconds; }
    /// A longer countdown is cut to the new time.
    void ChangeReloadTime(float seconds);
    void Reload() { m_CurrentReloadTime = GetReloadTime(); }
    void SetCurrentReloadTime(float seconds) { m_CurrentReloadTime = seconds; }
    void SetReadyFight(bool ready) { IsReady = ready; }
    bool IsReadyFight() const { return IsReady; }
    bool IsDestroyed() const { return IsDead(); }
    void SetSize(int size) { m_Size = size; }
    void SetBulletExplodeEffectColor(BulletExplosionColor color) { m_BulletExplosionColor = color; }

    void FaceToTarget(ObjectArg target);
    void SetFireDirection(Vec3 direction) { m_FireDirection = direction; }
    /// Wins over the part's own aim from now on.
    void SetFixedFireDirection(Vec3 direction);
    /// Lessened by the owner's slow rate.
    float RecountBulletSpeed(float speed) const;
    float GetMainBuff() const;

    void Damaged(int damage);
    void Flash();
    void FlashDeadImage();
    void UpdateImage();
    void PlayFireEffect(std::string_view trigger);
    void PlayPrefireEffect();
    void StopPrefireEffect();
    void PlayHeadGunEffect();
    void StopHeadGunEffect();
    void PlayGunAnim(std::string_view name, bool loop, AnimationCompletedCallback completed = nullptr,
                     AnimationEventCallback event = nullptr);
    void ShowDeadEffect(bool show);
    Ref<SceneObject> GetGunSprite() const;

    void DoStartShootEvent() { onStartShootEvent(); }
    void DoShootDoneEvent() { onShootDoneEvent(); }
    void ClearShootDoneEvent() { onShootDoneEvent.Clear(); }

    // Set on the template.
    int m_Size = 1;  ///< Of the explosion.
    std::string m_DeadSpriteName;
    std::string m_ShootAnimName = "ban";
    float m_RotationSpeed = 1;
    float m_OffsetAngleRotation = 0;  ///< 0 turns the part's right side to the target, 90 its underside.
    Ref<SceneObject> m_GunPos;
    Ref<SceneObject> m_DeadPos;
    Ref<SpriteRenderer> m_DeadImage;
    Ref<Animator> m_FireEffect;
    Ref<Collider> m_Collider;
    Ref<SceneObject> m_DeadEffect;
    Vec3 m_HpBarOffset = kUp;
    std::vector<Ref<ParticleGroup>> m_HeadGunEffects;
    Ref<ParticleGroup> m_PrefireEffect;
    Ref<ShootPattern> m_ShootPattern;
    bool IsHasExplosionEffect = true;
    Vec3 m_FireDirection = kUp;

    /// False while the pattern's shot runs.
    bool IsFinishedShoot = true;
    bool IsDivideDamage = false;
    bool IsReady = false;
    bool IsLaserOn = false;
    bool IsFacingToTarget = false;
    bool IsFixedPosition = false;
    bool IsStandalone = false;
    bool IsDead2 = false;
    bool IsHoldingFire = false;
    bool isBossMode = false;
    float m_ReloadTime = 0;
    float m_CurrentReloadTime = 0;
    int m_FireType = 0;
    Ref<HPBar> m_HpBar;
    Ref<SceneObject> m_Target;
    BulletType m_BulletType = BulletType::STRAIGHT;
    BulletExplosionColor m_BulletExplosionColor = BulletExplosionColor::NORMAL;
    std::shared_ptr<BuffInfo> m_BuffInfo;
    std::shared_ptr<BulletInfo> m_BulletInfo;

    /// For subclasses that open before they fire.
    Event<> _OpenWeaponDone;
    Event<> onDestroyEvent;
    Event<> onStartShootEvent;
    Event<> onShootDoneEvent;

protected:
    /// Gives a pattern this part's record and callbacks, in place of those it had.
    void ConnectPattern(ShootPattern& pattern);
    /// Makes the bullets' buff an empty one of the owning ship's.
    void ApplyWeaponEffect();
    /// The record's damage at this level, before the owner's modifiers.
    int GetLevelDamage() const;

private:
    /// The owner, or the ship that a sub-ship flies with.
    Ref<Character> GetLeader() const;
    void ShowWreck();
    Routine FadeDeadImage();

    TaskId m_FlashOut = TaskId::None;
};

}  // namespace q7
