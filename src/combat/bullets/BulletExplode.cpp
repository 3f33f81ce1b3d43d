/*
 * Lets a bullet release further bullets when a countdown runs out. OnRunning counts down and
 * starts the subclass's Burst coroutine once, at the point where the bullet then is. Burst takes
 * configured bullets from SpawnFragment, gives them a motion and finally calls Execute on the
 * carrier. Fragments share the carrier's BulletInfo, so that record must be set before the
 * countdown ends.
 */
#include "combat/bullets/BulletExplode.h"

#include "combat/bullets/BulletInfo.h"
#include "combat/patterns/PaintData.h"
#include "core/framework/Utilss.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Volley.h"

namespace q7 {

Ref<Bullet> BurstingBullet::TakeFragment(const std::string& pool, Vec3 origin, const std::string& spriteName,
                                         const FragmentConfig& config) const {
    const Ref<Bullet> fragment = Take(pool, origin);
    if (!fragment) return nullptr;
    // Read without a test, because OnRunning starts no burst while the record is missing.
    const BulletInfo& info = *m_BulletInfo;
    fragment->SetBulletInfo(m_BulletInfo);
    // Damage scales the carrier's own m_Damage, not the record's, and the cast drops the fraction:
    // a rate of 0.25 on 10 damage gives 2. InitBullet wants the maximum speed before the minimum,
    // the reverse of FragmentConfig.
    fragment->InitBullet(static_cast<int>(config.damageRate * static_cast<float>(m_Damage)), config.speed,
                         config.maxSpeed, config.minSpeed, config.accel, info.bulletType, info.enemyTarget, spriteName,
                         0, static_cast<int>(info.criticalChance));
    fragment->ApplyLooks(info);
    fragment->FollowCamera(true);
    return fragment;
}

BurstingBullet::FragmentConfig BurstingBullet::OwnConfig() const {
    const BulletInfo& info = *m_BulletInfo;
    // Filled by position, so it must follow the field order of FragmentConfig, minimum before
    // maximum. SetNewConfig depends on the same order.
    return {1, info.bulletSpeed, info.bulletMinSpeed, info.bulletMaxSpeed, info.bulletAccel};
}

bool BurstingBullet::FireFragment(Vec3 origin, float angle) {
    const Ref<Bullet> fragment = SpawnFragment(origin);
    if (fragment) fragment->FireTowardTarget(origin + Utilss::RotateVector(kUp, angle));
    return static_cast<bool>(fragment);
}

// Fires a ring of `ways` fragments without a pause between them, then waits. From way 0, 18
// fragments in 8 ways make rings of 8, 8 and 2 with two pauses, and leave run->way at 2; the next
// call goes on from there, while its ring index starts at 0 again. `run` must outlive the
// coroutine. With `ways` at 0 nothing is fired, which also keeps the division from running.
Routine BurstingBullet::FireSpiral(Vec3 origin, Spiral spiral, int count, float ringDelay, SpiralRun* run) {
    for (int i = 0; i < count && spiral.ways > 0; ++i) {
        if (!FireFragment(origin, spiral.Angle(run->way, i / spiral.ways))) {
            run->isPoolEmpty = true;
            co_return;
        }
        // Each completed ring pauses, the last one too.
        if (++run->way < spiral.ways) continue;
        run->way = 0;
        co_await Volley::Wait(ringDelay);
    }
}

void BurstingBullet::OnRunning() {
    Bullet::OnRunning();
    // Zero means unarmed or already burst. This return keeps later frames from starting a second
    // Burst while the first is still running.
    if (m_CountdownTime <= 0) return;
    m_CountdownTime -= Time::Delta();
    if (m_CountdownTime <= 0 && m_BulletInfo) Start(Burst(Position()));
}

void BurstingBullet::Reset() {
    Bullet::Reset();
    // A bullet reused from the pool must not inherit a countdown that was still running.
    m_CountdownTime = 0;
}

void BulletExplode::Describe(Fields& fields) {
    BurstingBullet::Describe(fields);
    fields("_BaseParticle", _BaseParticle);
    fields("_PaintDataText", _PaintDataText);
    fields("_PaintCenterAngle", _PaintCenterAngle);
    fields("_BetweenAngle", _BetweenAngle);
    fields("_NextLineDelay", _NextLineDelay);
}

void BulletExplode::InitBullet(int damage, float speed, float maxSpeed, float minSpeed, float accel, BulletType type,
                               IngameType targetType, const std::string& spriteName, int side, int criticalChance) {
    BurstingBullet::InitBullet(damage, speed, maxSpeed, minSpeed, accel, type, targetType, spriteName, side,
                               criticalChance);
    if (_BaseParticle) _BaseParticle->Play();
}

void BulletExplode::Reset() {
    BurstingBullet::Reset();
    if (_BaseParticle) _BaseParticle->Stop();
}

// Arms the shell through `timeExplode`; a value of 0 or less leaves it unarmed, and it does not
// burst.
void BulletExplode::SetupBulletExplode(int bulletAmount, BulletExplodeType type, std::string_view bulletPrefabName,
                                       std::string_view bulletSpriteName, float timeExplode, bool applyNewConfig) {
    _BulletAmount = bulletAmount;
    _BulletExplodeType = type;
    _BulletPrefabName = bulletPrefabName;
    _BulletSpriteName = bulletSpriteName;
    m_CountdownTime = timeExplode;
    _ApplyNewConfig = applyNewConfig;
}

void BulletExplode::SetupSpiralMultiExplode(int spiralWayNum, float shiftAngle, float betweenDelay) {
    _SpiralWayNum = spiralWayNum;
    _ShiftAngle = shiftAngle;
    _BetweenDelay = betweenDelay;
}

void BulletExplode::SetNewConfig(float damageRate, float speed, float minSpeed, float maxSpeed, float accel) {
    m_NewConfig = {damageRate, speed, minSpeed, maxSpeed, accel};
}

void BulletExplode::SetColor(Color color) {
    if (_BaseParticle) _BaseParticle->color = color;
}

Ref<Bullet> BulletExplode::SpawnFragment(Vec3 origin) {
    return TakeFragment(_BulletPrefabName, origin, _BulletSpriteName, _ApplyNewConfig ? m_NewConfig : OwnConfig());
}

Routine BulletExplode::Burst(Vec3 origin) {
    constexpr float kSprayDelay = 0.05f;
    // All three have to be zero: Accelerate adds m_Accel and clamps to these limits, so a maximum
    // left above zero would let the shell creep off again.
    m_Speed = m_MinSpeed = m_MaxSpeed = 0;
    if (_BaseParticle) _BaseParticle->Stop();

    if (_BulletExplodeType == BulletExplodeType::CircleExplode) {
        // The ring turns to a random start as a whole, so its spacing stays even, and it leaves
        // within one frame.
        const Spiral ring{_BulletAmount, static_cast<float>(Random::Range(0, 360)), 0};
        for (int i = 0; i < _BulletAmount; ++i) FireFragment(origin, ring.Angle(i, 0));
        co_await WaitFrame();
    } else if (_BulletExplodeType == BulletExplodeType::RandomExplode) {
        for (int i = 0; i < _BulletAmount; ++i) {
            FireFragment(origin, Random::Range(-360.0f, 360.0f));
            // One fragment per wait, so 20 of them take about a second. An empty pool does not cut
            // the spray short, as the result of FireFragment is ignored.
            co_await WaitSeconds(kSprayDelay);
        }
    } else if (_BulletExplodeType == BulletExplodeType::SpiralMultiExplode) {
        const Spiral spiral{_SpiralWayNum, 0, _ShiftAngle};
        SpiralRun run;
        co_await FireSpiral(origin, spiral, _BulletAmount, _BetweenDelay, &run);
    } else {
        co_await Paint(origin);
    }
    Execute();
}

// Fires each row of angles at once and pauses before every row but the first, so no wait follows
// the last. It calls SpawnFragment directly because OnPaintSetup is the launch here; FireFragment
// would already have picked the straight motion.
Routine BulletExplode::Paint(Vec3 origin) {
    const auto rows = ReadPaintData(_PaintDataText, _PaintCenterAngle, _BetweenAngle);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (row > 0) co_await Volley::Wait(_NextLineDelay);
        for (const float angle : rows[row]) {
            if (const Ref<Bullet> fragment = SpawnFragment(origin)) fragment->OnPaintSetup(angle);
        }
    }
}

void Bullet_8::Describe(Fields& fields) {
    BurstingBullet::Describe(fields);
    fields("_SpiralWayNum", _SpiralWayNum);
    fields("_BetweenDelay", _BetweenDelay);
    fields("_StartAngle", _StartAngle);
    fields("_ShiftAngle", _ShiftAngle);
    fields("_bulletNum", _bulletNum);
    fields("_totalWay", _totalWay);
    fields("m_CoreParticle", m_CoreParticle);
}

void Bullet_8::InitBullet(int damage, float speed, float maxSpeed, float minSpeed, float accel, BulletType type,
                          IngameType targetType, const std::string& spriteName, int side, int criticalChance) {
    BurstingBullet::InitBullet(damage, speed, maxSpeed, minSpeed, accel, type, targetType, spriteName, side,
                               criticalChance);
    // This arms the carrier without a separate setup call, and the random delay spreads out the
    // bursts of carriers launched together.
    m_CountdownTime = Random::Range(0.3f, 0.75f);
}

void Bullet_8::Reset() {
    BurstingBullet::Reset();
    // Burst hides the core, so the next flight has to show it again.
    if (m_CoreParticle) m_CoreParticle->SetActive(true);
}

Ref<Bullet> Bullet_8::SpawnFragment(Vec3 origin) {
    return TakeFragment("Bullet_1", origin, m_BulletInfo->bulletSpriteName, OwnConfig());
}

// The carrier keeps its speed, but `origin` is fixed, so each spiral leaves from the point where
// the burst began.
Routine Bullet_8::Burst(Vec3 origin) {
    if (m_CoreParticle) m_CoreParticle->SetActive(false);
    const Spiral spiral{_SpiralWayNum, _StartAngle, _ShiftAngle};
    SpiralRun run;
    for (int wave = 0; wave < _totalWay; ++wave) {
        co_await FireSpiral(origin, spiral, _bulletNum, _BetweenDelay, &run);
        // A pool that gives nothing ends the carrier at once.
        if (run.isPoolEmpty) break;
        // Follows the last wave too: with the default values the burst lasts about 0.05 + 0.05 +
        // 0.2 = 0.3 seconds before Execute.
        co_await WaitSeconds(m_FireRate);
    }
    Execute();
}

}  // namespace q7
