/*
 * Fires the bullets of a shot one after another, each pattern deciding where a bullet starts and
 * where it goes. Most Shoot methods report the start, then give Stream a count, an interval and a
 * function that launches one bullet. Sputter and Arcs run their own loops as coroutines and call
 * OnShotDone themselves. Follow awaits a Stream, but calls OnShotDone itself when it has no path
 * to use. Patterns built on FixedCountPattern keep one count for good, while the others ask for it
 * again at each shot.
 */
#include "combat/patterns/StreamPatterns.h"

#include "combat/bullets/BulletExplode.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Path.h"

namespace q7 {

void FixedCountPattern::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_BulletScale", _BulletScale);
}

void FixedCountPattern::OnFirstFrame() {
    if (m_WeaponInterface) FixedCount();
}

int FixedCountPattern::FixedCount() {
    // The optional tells a count not yet taken from a count of 0, so GetBulletAmount is asked once
    // even if it answers 0.
    if (!m_FixedCount) m_FixedCount = GetBulletAmount();
    return *m_FixedCount;
}

void SPStraight::Describe(Fields& fields) {
    FixedCountPattern::Describe(fields);
    fields("_TargetDirect", _TargetDirect);
}

void SPStraight::Shoot() {
    OnStartShoot();
    Start(Stream(FixedCount(), m_FireRate, [this](int) {
        // The test comes first, so a missing target yields false without being dereferenced. Gun
        // and target positions are read for each bullet, so both may move during the shot.
        return _TargetDirect && WithCameraFlag(FireToward(GetGunPos(), _TargetDirect->Position(), _BulletScale));
    }));
}

void SPStraightShoot2::Shoot() {
    OnStartShoot();
    Start(Stream(FixedCount(), m_FireRate,
                 [this](int) { return WithCameraFlag(FireAlong(GetGunPos(), GetFireDirection())); }));
}

void SPStraightShoot3::Shoot() {
    OnStartShoot();
    Start(Stream(GetBulletAmount(), m_FireRate, [this](int) { return FireAlong(GetGunPos(), GetFireDirection()); }));
}

void SPStraightShoot4::Shoot() {
    OnStartShoot();
    // The gun position is captured once, while the direction is read again for each bullet, so the
    // stream can turn but its origin stays put.
    Start(Stream(GetBulletAmount(), m_FireRate,
                 [this, gun = GetGunPos()](int) { return WithCameraFlag(FireAlong(gun, GetFireDirection())); }));
}

void SpLinearLockon::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_BulletScale", _BulletScale);
}

void SpLinearLockon::Shoot() {
    const int count = GetBulletAmount();
    OnStartShoot();
    Start(Stream(count, m_FireRate,
                 [this](int) { return WithCameraFlag(FireToward(GetGunPos(), PlayerPosition(), _BulletScale)); }));
}

Routine SPRandomSpiralShoot::Sputter() {
    constexpr float kScatter = 5;
    OnBulletAppear();
    const int count = GetBulletAmount();
    // The aim is read once for the whole burst, but the gun position again for each bullet. With
    // an aim of 90 the bullets leave between 85 and 95.
    const float aim = AimAngle();
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await WaitSeconds(Random::Range(0.01f, 0.1f));
        const Ref<Bullet> bullet = SpawnBullet(GetGunPos());
        if (!bullet) break;
        bullet->FireTowardTarget(bullet->Position() + DirectionOf(Random::Range(aim - kScatter, aim + kScatter)));
    }
    OnShotDone();
}

void SPRandomAimingShoot::Shoot() {
    constexpr float kDelay = 0.05f;
    static constexpr float kScatter = 40;
    Start(Stream(GetBulletAmount(), kDelay,
                 [this](int) { return FireAtAngle(AngleToPlayer() + Random::Range(-kScatter, kScatter)); }));
}

Routine SPArcShoot::Arcs() {
    OnStartShoot();
    const int count = GetBulletAmount();
    for (int i = 0; i < count; ++i) {
        const Ref<Bullet> bullet = SpawnBullet(GetGunPos());
        if (!bullet) break;
        bullet->FireArcFoward(GetFireDirection(), 0);
        OnBulletAppear();
        co_await WaitEndOfFrame();
    }
    OnShotDone();
}

void SPMovePath::Describe(Fields& fields) {
    FixedCountPattern::Describe(fields);
    fields("paths", paths);
}

Routine SPMovePath::Follow() {
    OnStartShoot();
    const Ref<Path> chosen = paths.empty() ? nullptr : paths[m_PathIndex];
    if (!chosen) {
        // A path that is gone is passed over, so the next shot takes the next one.
        if (!paths.empty()) m_PathIndex = (m_PathIndex + 1) % paths.size();
        OnShotDone();
        co_return;
    }
    const Path& path = *chosen;
    std::vector<Vec3> route = path.Sample();
    // Shifts the route by the gap between the path's world and local positions: a world position
    // of (3, 5, 0) and a local one of (1, 1, 0) move each point by (2, 4, 0).
    for (Vec3& point : route) point += path.Position() - path.Self().LocalPosition();
    const BulletPath points = std::make_shared<std::vector<Vec3>>(std::move(route));

    // The function holds points by reference, which works because this coroutine's frame keeps it
    // alive until the awaited stream has ended.
    const auto fire = [this, &points](int) {
        const Ref<Bullet> bullet = points->empty() ? nullptr : SpawnBullet(GetGunPos(), _BulletScale);
        if (!bullet) return false;
        bullet->OnBulletMovePathSetup(points);
        OnBulletAppear();
        return true;
    };
    Routine stream = Stream(FixedCount(), m_FireRate, fire);
    co_await stream;
    // Moves on only once the stream has ended; with three paths the index runs 0, 1, 2, 0. The
    // list cannot be empty here, since a path was chosen from it.
    m_PathIndex = (m_PathIndex + 1) % paths.size();
}

void SPShootMoveRotate::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_GunDir", _GunDir);
    fields("_IsRangeX", _IsRangeX);
    fields("_IsRangeY", _IsRangeY);
    fields("_RangeDelta", _RangeDelta);
    fields("_TimeStart", _TimeStart);
    fields("_TimeEnd", _TimeEnd);
}

Vec3 SPShootMoveRotate::RandomBend() const {
    if (!_IsRangeX && !_IsRangeY) return kZero;
    // With both flags set, only the bend along kUp is used.
    return (_IsRangeY ? kUp : kRight) * Random::Range(-_RangeDelta, _RangeDelta);
}

void SPShootMoveRotate::Shoot() {
    OnStartShoot();
    // Without _GunDir the count is 0, because GetFireDirection dereferences it for each bullet.
    Start(Stream(_GunDir ? GetBulletAmount() : 0, m_FireRate, [this](int) {
        const Ref<Bullet> bullet = WithCameraFlag(SpawnBullet(GetGunPos()));
        if (!bullet) return false;
        bullet->OnMoveRotate(GetFireDirection(), RandomBend());
        bullet->SetFollowMoveRotate(_TimeStart, _TimeEnd);
        OnBulletAppear();
        return true;
    }));
}

void SPExplode::Describe(Fields& fields) {
    FixedCountPattern::Describe(fields);
    fields("_ExplodeType", _ExplodeType);
    fields("_ExplodeAmountClone", _ExplodeAmountClone);
    fields("_damageRate", _damageRate);
    fields("_speed", _speed);
    fields("_minSpeed", _minSpeed);
    fields("_maxSpeed", _maxSpeed);
    fields("_accelSpeed", _accelSpeed);
    fields("_TargetDirect", _TargetDirect);
    fields("_BulletColor", _BulletColor);
}

void SPExplode::Shoot() {
    OnStartShoot();
    Start(Stream(_TargetDirect ? FixedCount() : 0, m_FireRate, [this](int) { return FireShell(); }));
}

bool SPExplode::FireShell() {
    // One reading serves both the spawn point and the aim, so the direction is measured from where
    // the shell appears.
    const Vec3 gun = GetGunPos();
    const Ref<BulletExplode> shell =
        WithCameraFlag(SpawnBullet("BulletExplode", gun, _BulletScale)).As<BulletExplode>();
    if (!shell) return false;
    shell->SetFollowMoveRotate(0.2f, 1);
    shell->OnMoveRotate(_TargetDirect->Position() - gun, kRight * Random::Range(-0.3f, 0.3f));
    shell->SetColor(_BulletColor);
    shell->SetNewConfig(_damageRate, _speed, _minSpeed, _maxSpeed, _accelSpeed);
    shell->SetupBulletExplode(_ExplodeAmountClone, _ExplodeType, "Bullet_5", "bullet_14", Random::Range(0.4f, 1.0f),
                              true);
    OnBulletAppear();
    return true;
}

}  // namespace q7
