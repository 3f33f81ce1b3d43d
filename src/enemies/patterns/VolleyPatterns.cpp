/*
 * Turns a weapon's bullet count into rows, arcs, rings and fans. Some patterns spawn the whole
 * volley in a plain loop and call OnShotDone themselves, while others hand Start a Stream whose
 * callback fires one tick's worth. The fan patterns share NWayPattern::Lines, which calls the
 * subclass's FireWay for each bullet and makes the OnStartShoot and OnShotDone calls itself, so a
 * Shoot that starts Lines must not repeat them.
 */
#include "enemies/patterns/VolleyPatterns.h"

#include "core/entities/AIController.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

/// None, with an error, when the template has too few.
Ref<SceneObject> MuzzleAt(const std::vector<Ref<SceneObject>>& muzzles, int index, const ShootPattern& pattern) {
    if (index < std::ssize(muzzles) && muzzles[index]) return muzzles[index];
    Log::Error("{} lacks muzzle {}", pattern.Self().FullName(), index);
    return nullptr;
}

}  // namespace

void Tower3ShotPattern::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("GunPos", GunPos);
}

void Tower3ShotPattern::Shoot() {
    OnStartShoot();
    // The weapon's count is the number of ticks, not of bullets: 5 with three muzzles gives up to
    // 15 bullets. A missing muzzle is logged and skipped, so the others still fire.
    Start(Stream(GetBulletAmount(), m_FireRate, [this](int) {
        for (int index = 0; index < MuzzleCount(); ++index) {
            const Ref<SceneObject> muzzle = MuzzleAt(GunPos, index, *this);
            if (muzzle && !FireAlong(muzzle->Position(), kDown)) return false;
        }
        return true;
    }));
}

void SPEnemy110Shoot::Shoot() {
    OnStartShoot();
    const int perPair = GetBulletAmount();
    // Each pair of muzzles fires perPair times before the next takes over. With perPair 3 and two
    // left muzzles there are 6 ticks: 0 to 2 use pair 0, 3 to 5 use pair 1. The left list alone
    // sets the number of pairs.
    Start(Stream(perPair * static_cast<int>(m_LeftSideGunPos.size()), m_FireRate, [this, perPair](int i) {
        return FireArc(m_LeftSideGunPos, i / perPair, -1) && FireArc(m_RightSideGunPos, i / perPair, 1);
    }));
}

bool SPEnemy110Shoot::FireArc(const std::vector<Ref<SceneObject>>& muzzles, int index, int side) {
    const Ref<SceneObject> muzzle = MuzzleAt(muzzles, index, *this);
    // A missing muzzle counts as success, so the opposite side still gets its bullet.
    if (!muzzle) return true;
    const Ref<Bullet> bullet = SpawnBullet(muzzle->Position());
    if (!bullet) return false;
    bullet->FireArcFoward(kDown, side);
    OnBulletAppear();
    return true;
}

void SPEnemy110Shoot2::Shoot() {
    constexpr float kSpacing = 0.5f;
    OnStartShoot();
    const int count = GetBulletAmount();
    const int middle = count / 2;
    for (int i = 0; i < count; ++i) {
        // Five missiles stand at -1, -0.5, 0, 0.5 and 1 from the gun. An even count puts the extra
        // one on the negative side: four stand at -1, -0.5, 0 and 0.5.
        const Ref<Bullet> missile = SpawnBullet(GetGunPos() + kRight * (static_cast<float>(i - middle) * kSpacing));
        if (!missile) break;
        missile->Self().SetLocalRotation(0);
        missile->SetSide(m_BulletInfo->bulletSide);
        missile->ChaseToTarget(nullptr);
    }
    OnShotDone();
}

void SPEnemy110Shoot2::ConfigBullet(Ref<Bullet> bullet) {
    const int count = GetBulletAmount();
    // Whole-number division: 3 missiles get 33 each, 6 get 16. The share is stored before the base
    // call, so m_BulletInfo already holds it when the base configures the bullet.
    m_BulletInfo->SetDivideDamage(count > 0 ? 100 / count : 0);
    ShootPattern::ConfigBullet(bullet);
}

void SPEnemy111Shoot::Shoot() {
    OnStartShoot();
    const Ref<SceneObject> ship = AIController::FindingPlayer();
    for (int i = 0, count = GetBulletAmount(); i < count; ++i) {
        const Ref<Bullet> bullet = SpawnBullet(GetGunPos());
        if (!bullet) break;
        bullet->Self().SetRotation(Self().Rotation());
        bullet->FireMix(ship);
    }
    // Reached after a failed spawn too, so a shortened volley still reports its end.
    OnShotDone();
}

void SPEnemy116CircleShoot::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_StartAngle", m_StartAngle);
}

void SPEnemy116CircleShoot::Shoot() {
    OnStartShoot();
    // The gun and centre are captured once, so both rings use the same points even if the enemy
    // moves between them. The waves pass ranges 0 and 2.
    Start(Stream(2, m_FireRate, [this, gun = GetGunPos(), center = Position()](int wave) {
        FireRing(gun, center, 2 * static_cast<float>(wave));
        return true;
    }));
}

void SPEnemy116CircleShoot::FireRing(Vec3 gun, Vec3 center, float range) {
    constexpr float kRadius = 2;
    const int count = GetBulletAmount();
    for (int i = 0; i < count; ++i) {
        // The bullets split the full circle evenly: 8 of them with a start angle of 0 leave at 0,
        // 45, 90 and so on up to 315.
        const Vec3 direction = DirectionOf(m_StartAngle + static_cast<float>(i) * 360 / static_cast<float>(count));
        const Vec3 start = gun + direction * kRadius;
        const Ref<Bullet> bullet = SpawnBullet(start);
        if (!bullet) return;
        bullet->IsDestroyImmediateByWall = false;
        bullet->SetAffectByBorder(false);
        bullet->FireBouncingType(start + direction, center, range);
        OnBulletAppear();
    }
}

void NWayPattern::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_NextLineDelay", _NextLineDelay);
}

Routine NWayPattern::Lines(int count, int ways) {
    OnStartShoot();
    for (int i = 0; i < count && ways > 0; ++i) {
        // With count 10 and ways 4 the lines hold 4, 4 and 2 bullets, with a wait before bullets 4
        // and 8. A delay of zero or less releases them all without a pause.
        if (i > 0 && i % ways == 0 && _NextLineDelay > 0) co_await WaitSeconds(_NextLineDelay);
        if (!FireWay(i % ways, ways)) break;
    }
    OnShotDone();
}

void Enemy112ShotPattern::Describe(Fields& fields) {
    NWayPattern::Describe(fields);
    fields("_WayNum", _WayNum);
    fields("_CenterAngle", _CenterAngle);
    fields("_WaveRangeSize", _WaveRangeSize);
    fields("_WaveSpeed", _WaveSpeed);
    fields("_BetweenAngle", _BetweenAngle);
}

void Enemy112ShotPattern::Shoot() {
    // Lines would call OnShotDone even with nothing to fire, so unusable settings must not reach
    // it.
    if (GetBulletAmount() > 0 && m_BulletInfo->bulletSpeed > 0 && _WayNum > 0) {
        Start(Lines(GetBulletAmount(), _WayNum));
        return;
    }
    // The shot stays unfinished: the moth's own routine does not wait for it.
    OnStartShoot();
    Log::Warning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
}

bool Enemy112ShotPattern::FireWay(int way, int ways) {
    const Ref<Bullet> bullet = SpawnBullet(GetGunPos());
    if (!bullet) return false;
    bullet->ShotWave(WayAngle(way, ways, _CenterAngle, _BetweenAngle), _WaveSpeed, _WaveRangeSize);
    return true;
}

void Enemy150ShotPattern1::Describe(Fields& fields) {
    NWayPattern::Describe(fields);
    fields("m_TotalWay", m_TotalWay);
    fields("m_ShiftAngle", m_ShiftAngle);
}

void Enemy150ShotPattern1::Shoot() {
    const int ways = GetBulletAmount();
    // Here the weapon's count is the width of a line: 5 with an m_TotalWay of 3 makes 15 bullets
    // in three lines.
    Start(Lines(ways * m_TotalWay, ways));
}

bool Enemy150ShotPattern1::FireWay(int way, int ways) {
    // CenterAngle is asked again for every bullet, which lets a subclass choose between fresh and
    // fixed aim.
    return static_cast<bool>(FireAtAngle(WayAngle(way, ways, CenterAngle(), m_ShiftAngle)));
}

void Enemy158ShotPattern::Shoot() {
    // Must be stored before the lines start, because FireWay reads it through CenterAngle.
    m_FirstAim = AimAngle();
    Enemy150ShotPattern1::Shoot();
}

void Enemy150ShotPattern2::Describe(Fields& fields) {
    NWayPattern::Describe(fields);
    fields("_WayNum", _WayNum);
    fields("_BetweenAngle", _BetweenAngle);
}

void Enemy150ShotPattern2::Shoot() {
    // Here the weapon's count is the total: 12 with a _WayNum of 5 gives lines of 5, 5 and 2.
    Start(Lines(GetBulletAmount(), _WayNum));
}

bool Enemy150ShotPattern2::FireWay(int way, int ways) {
    return static_cast<bool>(FireAtAngle(WayAngle(way, ways, AimAngle(), _BetweenAngle)));
}

}  // namespace q7
