/*
 * Fires spirals, rings, sweeps and crosses, mostly by adding a fixed turn for each step to a start
 * angle. The shots run as coroutines that pause between steps and end early when a bullet can't be
 * spawned. Some state outlives a shot: FinishShot may flip the turning angles, and the sweeps keep
 * a running bullet count.
 */
#include "combat/patterns/SpiralPatterns.h"

#include "combat/patterns/Spiral.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Volley.h"

namespace q7 {

void TurningPattern::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_StartAngle", _StartAngle);
    fields("_ShiftAngle", _ShiftAngle);
    fields("_IsReverse", _IsReverse);
    fields("_BulletScale", _BulletScale);
}

void TurningPattern::FinishShot() {
    if (_IsReverse) {
        // Both signs flip, so the next shot is a mirror image: 30, 35, 40 is followed by -30, -35,
        // -40. This comes before OnShotDone, so a shot started from that callback already has the
        // new angles.
        _StartAngle = -_StartAngle;
        _ShiftAngle = -_ShiftAngle;
    }
    OnShotDone();
}

void SPSpiralShoot::Describe(Fields& fields) {
    TurningPattern::Describe(fields);
    fields("_BetweenDelay", _BetweenDelay);
}

Routine SPSpiralShoot::Arm() {
    OnStartShoot();
    const int count = GetBulletAmount();
    const float aim = AimAngle();
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await Volley::Wait(_BetweenDelay);
        if (!FireAtAngle(aim + _StartAngle + _ShiftAngle * static_cast<float>(i), _BulletScale)) break;
    }
    FinishShot();
}

void SPSpiralMultiShoot::Describe(Fields& fields) {
    TurningPattern::Describe(fields);
    fields("_SpiralWayNum", _SpiralWayNum);
    fields("_BetweenDelay", _BetweenDelay);
    fields("_totalWay", _totalWay);
}

Routine SPSpiralMultiShoot::Wave(int count, float shiftAngle, int* way) {
    const Spiral spiral{_SpiralWayNum, _StartAngle, shiftAngle};
    for (int i = 0; i < count; ++i) {
        // The turn follows `i`, which starts at 0 in each wave, while the arm follows `*way`. 10
        // bullets in 8 ways leave `*way` at 2, where the next wave begins. A failed spawn ends
        // only this wave.
        if (!FireAtAngle(spiral.Angle(*way, i / spiral.ways), _BulletScale)) break;
        // Each completed ring pauses, the last one too.
        if (++*way < spiral.ways) continue;
        *way = 0;
        co_await Volley::Wait(_BetweenDelay);
    }
    co_await WaitSeconds(m_FireRate);
}

Routine SPSpiralMultiShoot::Waves() {
    OnStartShoot();
    const int count = CountFor(_SpiralWayNum);
    // Lives in this coroutine, which outlasts each wave it awaits, so the pointer stays valid
    // across the pauses.
    int way = 0;
    for (int wave = 0; wave < _totalWay; ++wave) co_await Wave(count, _ShiftAngle, &way);
    FinishShot();
}

void SPMixSpiralMultiShoot::Shoot() {
    OnStartShoot();
    // The absolute value makes the halves turn against each other whatever the sign of the field.
    // They end without FinishShot, so `_IsReverse` has no effect here.
    Start(Half(std::abs(_ShiftAngle)));
    Start(Half(-std::abs(_ShiftAngle)));
}

Routine SPMixSpiralMultiShoot::Half(float shiftAngle) {
    // Each half needs its own arm counter, because the two run side by side.
    int way = 0;
    co_await Wave(CountFor(_SpiralWayNum), shiftAngle, &way);
    OnShotDone();
}

void SPSpiralMultiNwayShot::Describe(Fields& fields) {
    TurningPattern::Describe(fields);
    fields("_SpiralWayNum", _SpiralWayNum);
    fields("_WayNum", _WayNum);
    fields("_BetweenAngle", _BetweenAngle);
    fields("_NextLineDelay", _NextLineDelay);
}

Routine SPSpiralMultiNwayShot::Fans() {
    OnStartShoot();
    // Both numbers are divisors below; the smaller one brings the count to 0 if either isn't
    // positive.
    const int count = CountFor(std::min(_WayNum, _SpiralWayNum));
    const Spiral spiral{_SpiralWayNum, _StartAngle, _ShiftAngle};
    for (int i = 0; i < count; ++i) {
        const int fan = i / _WayNum;
        // The shift grows with each fan, not each ring: with 3 arms from 180 and a shift of 5, the
        // centres are 180, 305, 430 and then 195.
        const float center = spiral.Angle(fan % _SpiralWayNum, fan);
        if (!FireAtAngle(WayAngle(i % _WayNum, _WayNum, center, _BetweenAngle), _BulletScale)) break;
        if ((i + 1) % (_WayNum * _SpiralWayNum) == 0) co_await Volley::Wait(_NextLineDelay);
    }
    FinishShot();
}

void SPCircleShoot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_TotalWave", m_TotalWave);
    fields("m_StartAngle", m_StartAngle);
    fields("_IsRandomStartAngle", _IsRandomStartAngle);
    fields("_BulletScale", _BulletScale);
}

Routine SPCircleShoot::Rings() {
    constexpr float kRingShift = 6;
    OnStartShoot();
    const int count = GetBulletAmount();
    for (int ring = 0; ring < m_TotalWave; ++ring) {
        const float start = _IsRandomStartAngle ? static_cast<float>(Random::Range(0, 360)) : m_StartAngle;
        // A count of 12 puts the bullets 30 degrees apart, and from a fixed start ring 2 is turned
        // by 12.
        const Spiral spiral{count, start, kRingShift};
        for (int i = 0; i < count; ++i) {
            const Ref<Bullet> bullet = FireAtAngle(spiral.Angle(i, ring), _BulletScale);
            if (!bullet) {
                OnShotDone();
                co_return;
            }
            bullet->FollowCamera(true);
        }
        co_await WaitSeconds(m_FireRate);
    }
    OnShotDone();
}

void SweepPattern::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_StartAngle", m_StartAngle);
    fields("m_ShiftAngle", m_ShiftAngle);
}

void SweepPattern::Sweep(float startAngle) {
    OnStartShoot();
    Start(Stream(GetBulletAmount(), m_FireRate, [this, startAngle](int) {
        // Four bullets from 60 in steps of 10 end at 90, and the next shot goes on at 100.
        // `startAngle` is captured by value because the stream may outlive this call.
        const float angle = startAngle + m_ShiftAngle * static_cast<float>(m_FiredCount++);
        // The bullet leaves the gun but heads for a point beside the pattern's own position, so
        // its course equals `angle` only where the two coincide.
        return FireToward(GetGunPos(), Position() + DirectionOf(angle));
    }));
}

void SPTurnCircleShoot::ConfigBullet(Ref<Bullet> bullet) {
    // SpawnBullet calls this for each bullet, so the camera flag needs no step in the sweep.
    SweepPattern::ConfigBullet(bullet);
    bullet->FollowCamera(true);
}

void SP4WayShoot::Shoot() {
    constexpr float kVolleyDelay = 0.1f;
    OnStartShoot();
    // The muzzle is read once per shot but the position anew for each volley, so the cross turns
    // if the pattern moves. The count is in volleys: 3 give 12 bullets.
    Start(Stream(GetBulletAmount(), kVolleyDelay, [this, gun = GetGunPos()](int) {
        const float first = AngleOf(gun - Position());
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vec3 direction = DirectionOf(first + turn);
            if (!FireAlong(Position() + direction, direction)) return false;
        }
        return true;
    }));
}

}  // namespace q7
