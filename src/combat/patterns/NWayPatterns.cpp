/*
 * Spreads a weapon's bullets over fans of angles around a centre. The line patterns run as
 * coroutines: one index counts all the bullets of a shot, its remainder by the way count picks the
 * place in the line, and each full line may be followed by a pause. The cones have no pauses and
 * finish inside Shoot itself. When a bullet can't be spawned the loop ends early, but OnShotDone
 * still runs.
 */
#include "combat/patterns/NWayPatterns.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Volley.h"

namespace q7 {
namespace {

// With 5 ways this is true for bullets 5 and 10 but not for 0, so the first line never waits.
// `ways` must not be 0; the callers' loops don't run in that case.
bool StartsLaterLine(int bullet, int ways) {
    return bullet > 0 && bullet % ways == 0;
}

}  // namespace

void SPNWayPattern::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_WayNum", _WayNum);
    fields("_CenterAngle", _CenterAngle);
    fields("_BetweenAngle", _BetweenAngle);
    fields("_NextLineDelay", _NextLineDelay);
    fields("_IsLock", _IsLock);
    fields("_BulletScale", _BulletScale);
}

Routine SPNWayPattern::Lines() {
    OnStartShoot();
    // Counts bullets, not lines: 12 bullets in 5 ways make lines of 5, 5 and 2.
    const int count = CountFor(_WayNum);
    for (int i = 0; i < count; ++i) {
        if (StartsLaterLine(i, _WayNum) && _NextLineDelay > 0) co_await WaitSeconds(_NextLineDelay);
        // Aims anew for each bullet, after the wait, so a line bends after a moving player. The
        // angle is stored in the member and stays for later shots.
        if (_IsLock) _CenterAngle = AngleToPlayer();
        if (!FireAtAngle(WayAngle(i % _WayNum, _WayNum, _CenterAngle, _BetweenAngle), _BulletScale)) break;
    }
    OnShotDone();
}

void SPNWayLockPattern::Shoot() {
    // Taken once per shot. The centre is a shared member, so lines of an earlier shot that are
    // still to come turn to it too.
    _CenterAngle = AimAngle();
    SPNWayPattern::Shoot();
}

void SPNWayShoot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("isFixDirect", isFixDirect);
    fields("m_TotalWay", m_TotalWay);
    fields("m_ShiftAngle", m_ShiftAngle);
    fields("_NextLineDelay", _NextLineDelay);
    fields("_IsLock", _IsLock);
    fields("_Offset", _Offset);
}

Routine SPNWayShoot::Lines() {
    OnStartShoot();
    const int ways = GetBulletAmount();
    // A local centre, so overlapping shots keep their own. With `_IsLock` the angle to the player
    // replaces it, `_Offset` included.
    float center = AimAngle() + _Offset;
    // A count of 5 and 3 lines give 15 bullets.
    for (int i = 0; i < ways * m_TotalWay; ++i) {
        if (StartsLaterLine(i, ways) && _NextLineDelay > 0) co_await WaitSeconds(_NextLineDelay);
        if (_IsLock) center = AngleToPlayer();
        if (!FireAtAngle(WayAngle(i % ways, ways, center, m_ShiftAngle) + (isFixDirect ? 180.0f : 0.0f))) break;
    }
    OnShotDone();
}

void SPSinWaveBulletNwayShot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_WayNum", _WayNum);
    fields("_CenterAngle", _CenterAngle);
    fields("_WaveRangeSize", _WaveRangeSize);
    fields("_WaveSpeed", _WaveSpeed);
    fields("_BetweenAngle", _BetweenAngle);
    fields("_NextLineDelay", _NextLineDelay);
    fields("_IsLock", _IsLock);
    fields("_FireDirect", _FireDirect);
    fields("_IsFixDirect", _IsFixDirect);
}

Routine SPSinWaveBulletNwayShot::Lines() {
    OnStartShoot();
    const int count = CountFor(_WayNum);
    for (int i = 0; i < count; ++i) {
        if (StartsLaterLine(i, _WayNum)) co_await Volley::Wait(_NextLineDelay);
        const Ref<Bullet> bullet = SpawnBullet(GetGunPos());
        if (!bullet) break;
        // A wave bullet takes its angle as a rotation, which runs the other way round than an aim.
        if (_IsLock) _CenterAngle = -AngleToPlayer();
        // Comes after the lock and so wins over it. A target straight to the right has an aim of
        // 90 and is stored as -90.
        if (_IsFixDirect && _FireDirect) _CenterAngle = -AngleOf(_FireDirect->Position() - GetGunPos());
        // SpawnBullet doesn't raise this event, unlike FireAtAngle, so it is raised by hand.
        OnBulletAppear();
        bullet->ShotWave(WayAngle(i % _WayNum, _WayNum, _CenterAngle, _BetweenAngle), _WaveSpeed, _WaveRangeSize);
    }
    OnShotDone();
}

void SPWaving4WayShoot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_WayNum", m_WayNum);
    fields("_NextLineDelay", _NextLineDelay);
    fields("_WaveRangeSize", _WaveRangeSize);
    fields("_BetweenAngle", _BetweenAngle);
    fields("_WaveSpeed", _WaveSpeed);
    fields("_BulletScale", _BulletScale);
    fields("_FireDirection", _FireDirection);
}

// AimAngle goes through this override, so the weapon's aim and a fixed direction have no say here.
Vec3 SPWaving4WayShoot::GetFireDirection() {
    if (_FireDirection == FireDirection::Follow) return PlayerPosition() - Position();
    return _FireDirection == FireDirection::Up ? kUp : kDown;
}

Routine SPWaving4WayShoot::Lines() {
    OnStartShoot();
    const int count = CountFor(m_WayNum);
    // Read once per shot: with Follow, the hose doesn't track the player between its bullets.
    const float aim = AimAngle();
    for (int i = 0; i < count; ++i) {
        if (StartsLaterLine(i, m_WayNum) && _NextLineDelay > 0) co_await WaitSeconds(_NextLineDelay);
        // A range of 45 swings 22.5 degrees to either side. A speed of 5 adds 0.05 radians a
        // frame, about 126 frames for a full swing. The phase hangs on the frame count, so it runs
        // on between shots.
        const float swing = _WaveRangeSize * 0.5f * std::sin(static_cast<float>(Time::FrameCount()) * _WaveSpeed / 100);
        if (!FireAtAngle(WayAngle(i % m_WayNum, m_WayNum, aim + swing, _BetweenAngle), _BulletScale)) break;
        co_await WaitSeconds(m_FireRate);
    }
    OnShotDone();
}

void SPConeShoot1::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_AngleBetweenFire", m_AngleBetweenFire);
}

void SPConeShoot1::Shoot() {
    OnStartShoot();
    const int count = GetBulletAmount();
    const float aim = AimAngle();
    // FanOffset divides by the same count - 1, which leaves the exact step between neighbours: 5
    // bullets at 5 degrees span 20 and lie at -10, -5, 0, 5 and 10.
    const float spread = m_AngleBetweenFire * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        const Vec3 direction = DirectionOf(aim + FanOffset(i, count, spread));
        if (!FireAlong(GetGunPos() + direction, direction)) break;
    }
    OnShotDone();
}

void SPConeShoot2::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_AngleRatio", m_AngleRatio);
}

void SPConeShoot2::Shoot() {
    OnStartShoot();
    const int count = GetBulletAmount();
    const float aim = AimAngle();
    for (int i = 0; i < count; ++i) {
        // The width is fixed, so more bullets stand closer: with a ratio of 1, 5 bullets are 2.5
        // degrees apart.
        const Vec3 direction = DirectionOf(aim + FanOffset(i, count, static_cast<float>(m_AngleRatio * 10)));
        // Drawn for each bullet, which makes the front ragged: a speed of 10 gives a lead of 0.1
        // to 0.5.
        const float headStart = m_BulletInfo->bulletSpeed * Random::Range(0.01f, 0.05f);
        if (!FireAlong(GetGunPos() + direction * headStart, direction)) break;
    }
    OnShotDone();
}

}  // namespace q7
