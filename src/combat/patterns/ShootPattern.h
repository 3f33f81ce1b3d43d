#pragma once

#include <memory>
#include <string>

#include "combat/bullets/Bullet.h"
#include "combat/bullets/BulletInfo.h"
#include "combat/weapons/IWeaponInterface.h"
#include "engine/scene/Component.h"

namespace q7 {

class MainPart;

/// Decides where, when and how many bullets one shot of a weapon releases. Shots may overlap.
/// Angles here are degrees clockwise from up: 90 is right, 180 is down.
class ShootPattern : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Shoot() = 0;
    virtual void OnShotDone() { onShotDoneCallback(); }
    virtual void OnStartShoot() { onStartShootCallback(); }
    virtual void OnBulletAppear() { onBulletAppearCallback(); }
    virtual void SetSpecialCallback(Callback callback) { m_SpecialCallback = std::move(callback); }
    /// Gives a fresh bullet the record's values and the weapon's present damage.
    virtual void ConfigBullet(Ref<Bullet> bullet);
    virtual Vec3 GetGunPos() { return m_WeaponInterface->GetGunPos(); }
    virtual Vec3 GetFireDirection();
    /// Runs whenever the weapon is set up for a new life.
    virtual void Reset() {}

    void SetBulletAppearCallback(Callback callback) { onBulletAppearCallback.Set(std::move(callback)); }
    void SetShotDoneCallback(Callback callback) { onShotDoneCallback.Set(std::move(callback)); }
    void SetStartShootCallback(Callback callback) { onStartShootCallback.Set(std::move(callback)); }
    void SetBulletImpactCallback(Callback callback) { m_BulletImpactCallback = std::move(callback); }
    void ClearAllEvent();
    void SetFireRate(float seconds) { m_FireRate = seconds; }
    void SetBulletInfo(std::shared_ptr<BulletInfo> info) { m_BulletInfo = std::move(info); }
    void SetWeaponInterface(Ref<IWeaponInterface> weapon) { m_WeaponInterface = weapon; }
    void SetFixedFireDirection(Vec3 direction);

    int GetBulletAmount() { return m_WeaponInterface->GetBulletAmount(); }
    /// Refreshes the record's damage from the weapon, and gives one bullet's share of it.
    int GetDamage();
    Ref<MainPart> GetWeapon() const;

    std::shared_ptr<BulletInfo> m_BulletInfo;
    float m_FireRate = 0.2f;  ///< The pattern's step, in seconds.
    bool IsFixFireDirection = false;
    Vec3 m_FixedFireDirection{0};
    Ref<IWeaponInterface> m_WeaponInterface;
    Callback m_SpecialCallback;
    Callback m_BulletImpactCallback;
    Event<> onShotDoneCallback;
    Event<> onStartShootCallback;
    Event<> onBulletAppearCallback;

protected:
    // Each of these gives none when the pool has no such bullet.

    /// Takes, places, registers and configures a bullet. It still needs its motion, and OnBulletAppear.
    Ref<Bullet> SpawnBullet(Vec3 position, Vec3 scale = kOne);
    Ref<Bullet> SpawnBullet(const std::string& pool, Vec3 position, Vec3 scale = kOne);
    /// SpawnBullet, straight flight and OnBulletAppear in one.
    Ref<Bullet> FireToward(Vec3 from, Vec3 target, Vec3 scale = kOne);
    Ref<Bullet> FireAlong(Vec3 from, Vec3 direction, Vec3 scale = kOne) {
        return FireToward(from, from + direction, scale);
    }
    Ref<Bullet> FireAtAngle(float angle, Vec3 scale = kOne) {
        return FireAlong(GetGunPos(), DirectionOf(angle), scale);
    }
    /// Lets the bullet move with the camera if the record says so. None passes through.
    Ref<Bullet> WithCameraFlag(Ref<Bullet> bullet) const;

    /// The commonest shot: `fire(i)` and a wait, `count` times over, then OnShotDone. A false or empty result ends it
    /// early. Hand it to Start: `Start(Stream(n, m_FireRate, [this](int i) { return FireAtAngle(10 * i); }))`.
    template <class Fire>
    Routine Stream(int count, float seconds, Fire fire) {
        for (int i = 0; i < count; ++i) {
            if (!fire(i)) break;
            co_await WaitSeconds(seconds);
        }
        OnShotDone();
    }

    static Vec3 DirectionOf(float angle) { return Rotated(kUp, -angle); }
    static float AngleOf(Vec3 direction);
    /// Way number `way` of a line of `ways` that is symmetric about `center` and fills from the middle.
    static float WayAngle(int way, int ways, float center, float spacing);
    /// How far bullet `index` of `count` lies from the middle of a fan `spread` degrees wide. A single one is the
    /// middle.
    static float FanOffset(int index, int count, float spread);
    /// The weapon's count, or 0 if there are no ways to fire it in.
    int CountFor(int ways) { return ways > 0 ? GetBulletAmount() : 0; }
    static Vec3 PlayerPosition();
    float AimAngle() { return AngleOf(GetFireDirection()); }
    float AngleToPlayer() { return AngleOf(PlayerPosition() - GetGunPos()); }
};

}  // namespace q7
