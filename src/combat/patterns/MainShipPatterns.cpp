/*
 * Turns a main ship's shot into bullets or laser hits. Shoot claims the special flag and starts a
 * routine, which writes a damage share to the shared bullet record just before each spawn and then
 * aims or sets up the bullet. Routines of different shots can interleave, so what a shot needs
 * travels in its arguments and not in members. Bullet shots are bracketed by OnStartShoot and
 * OnShotDone, while the laser casts rays and hurts what they meet at once.
 */
#include "combat/patterns/MainShipPatterns.h"

#include <numeric>

#include "combat/effects/Effect.h"
#include "combat/ship/ShipGear.h"
#include "combat/weapons/MainPart.h"
#include "core/entities/Character.h"
#include "core/framework/Utilss.h"
#include "data/catalogue/GameData.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

constexpr std::string_view kSpecialEndEffect = "SpecialExplosionFx";
/// Degrees of a cone for each of its bullets.
constexpr float kConeStep = 2.5f;
constexpr float kConeDelay = 0.002f;

/// Bullets a shot, by booster level.
using BoosterCounts = std::array<int, 8>;

// A booster outside the table, negative ones included, gets the count of level 0.
int CountAt(const BoosterCounts& counts, int booster) {
    const auto index = static_cast<size_t>(booster);
    return counts[index < counts.size() ? index : 0];
}

// Holds each index from 0 to count - 1 once, so a shuffled cone still has no gaps. A negative
// count gives an empty list.
std::vector<int> ShuffledIndices(int count) {
    std::vector<int> indices(std::max(count, 0));
    std::iota(indices.begin(), indices.end(), 0);
    Utilss::Shuffle(indices);
    return indices;
}

}  // namespace

// Level 1 gives 50 percent and each further level adds 14, so level 3 gives 78.
int MainShipPattern::GetSpecialShootPerDamage() const {
    // The odd last digit keeps 0.64 and 0.78 from being cut to 63 and 77.
    return static_cast<int>((static_cast<float>(m_SpecialShootLevel - 1) * 0.14000002f + 0.5f) * 100);
}

Ref<Bullet> MainShipPattern::SpawnShare(const std::string& pool, Vec3 position, int share) {
    // The share has to be written before the spawn and again for each bullet, because another shot
    // may have changed the record since the last one.
    m_BulletInfo->SetDivideDamage(share);
    return SpawnBullet(pool, position);
}

int MainShipPattern::ShareOf(int percent) {
    const int count = GetBulletAmount();
    // Whole percents: 100 among 3 bullets is 33 each. A count of 0 must not reach the division.
    return count > 0 ? percent / count : 0;
}

Ref<Bullet> MainShipPattern::FireInCone(const std::string& pool, Cone cone, int index) {
    // Read for each bullet, so a cone fired over several frames follows the moving ship.
    const Vec3 gun = GetGunPos();
    const Ref<Bullet> bullet = SpawnShare(pool, gun, cone.share);
    if (!bullet) return nullptr;
    bullet->FireTowardTarget(gun + DirectionOf(-(AimAngle() + FanOffset(index, cone.count, cone.spread))));
    OnBulletAppear();
    return bullet;
}

int MainShipPattern::Tier() const {
    // Levels 1 to 10 give 1, level 11 gives 2, and from 41 on it stays at 5.
    return std::min((GetWeapon()->Level() - 1) / 10 + 1, 5);
}

int MainShipPattern::Step() const {
    return GetWeapon()->Level() % 10 / 2;
}

void MainShipPattern::DressByLevel(Bullet& bullet) const {
    // Level 14 is tier 2 and step 2, so the name ends in "_2_2".
    bullet.SetSprite(fmt::format("{}_{}_{}", m_BulletInfo->bulletSpriteName, Tier(), Step()));
    bullet.SetSortingOrder("PlayerBullet");
}

// Ship 1

int SPMainShipShoot1::CountingBulletAmountByBooster(int booster) const {
    return CountAt({2, 3, 3, 4, 4, 5, 5, 6}, booster);
}

void SPMainShipShoot1::ConfigBullet(Ref<Bullet> bullet) {
    MainShipPattern::ConfigBullet(bullet);
    DressByLevel(*bullet);
}

void SPMainShipShoot1::Shoot() {
    OnStartShoot();
    Start(Row(TakeSpecial()));
}

Routine SPMainShipShoot1::Row(bool isSpecial) {
    constexpr int kSpecialCount = 6;
    constexpr float kWidth = 2;
    constexpr float kLead = 0.5f;
    const int count = isSpecial ? kSpecialCount : GetBulletAmount();
    // A special bullet carries the full special percentage, while ordinary ones split 100 percent
    // among them.
    const int share = isSpecial ? GetSpecialShootPerDamage() : ShareOf(100);
    for (int i = 0; i < count; ++i) {
        // The span is one bullet's slice narrower than the row, which leaves half a slice free at
        // both ends: 4 bullets span 1.5 of the 2 units.
        const float x = FanOffset(i, count, kWidth - kWidth / static_cast<float>(count));
        // The cosine over a half circle is 0 at the ends and 1 in the middle, which makes the row
        // bulge forward. A lone bullet has no middle to lead from.
        const float y = count > 1 ? kLead * std::cos(FanOffset(i, count, 180) * kDegToRad) : 0;
        const Vec3 position = GetGunPos() + Vec3(x, y, 0);
        const Ref<Bullet> bullet = SpawnShare(isSpecial ? "Bullet_9" : m_BulletInfo->bulletName, position, share);
        if (!bullet) break;
        bullet->FireTowardTarget(position + GetFireDirection());
        if (isSpecial) {
            bullet->SetMaxSpeed(bullet->m_MaxSpeed * 0.3f);
            bullet->SetEndEffect(kSpecialEndEffect);
        }
        OnBulletAppear();
    }
    // A failed spawn breaks out of the loop and still arrives here, so the shot is ended in that
    // case too.
    co_await WaitEndOfFrame();
    OnShotDone();
}

// Ship 2

int SPMainShipShoot2::CountingBulletAmountByBooster(int booster) const {
    const PartInfo& record = *GetWeapon()->m_PartInfo;
    // The product is halved and cut to a whole number: an increase of 3 at booster 2 adds 9 / 2,
    // which is 4.
    return record.bulletAmount + record.GetIncreaseBulletAmount() * (booster + 1) / 2;
}

void SPMainShipShoot2::ConfigBullet(Ref<Bullet> bullet) {
    MainShipPattern::ConfigBullet(bullet);
    DressByLevel(*bullet);
}

Routine SPMainShipShoot2::Scatter() {
    constexpr float kWidestSpread = 15;
    OnStartShoot();
    const int count = GetBulletAmount();
    // The cone widens by 2.5 degrees a bullet up to 15: 4 bullets spread over 10, and beyond 6
    // they are packed closer.
    const Cone cone{count, std::min(static_cast<float>(count) * kConeStep, kWidestSpread), ShareOf(100)};
    const std::vector<int> order = ShuffledIndices(count);
    for (const int index : order) {
        if (!FireInCone(m_BulletInfo->bulletName, cone, index)) break;
        co_await WaitSeconds(kConeDelay);
    }
    OnShotDone();
}

Routine SPMainShipShoot2::Bloom() {
    constexpr int kCount = 12;
    OnStartShoot();
    // The share is not divided here, so each of the twelve bullets deals the full special
    // percentage, over 30 degrees.
    const Cone cone{kCount, kCount * kConeStep, GetSpecialShootPerDamage()};
    const auto fire = [this, cone](int index) {
        if (const Ref<Bullet> bullet = FireInCone("Bullet_10", cone, index)) bullet->SetEndEffect(kSpecialEndEffect);
    };
    // Fires mirrored pairs without a pause inside a pair: 6 with 5, then 7 with 4, up to 11 with
    // 0. This needs an even count.
    for (int index = kCount / 2; index < kCount; ++index) {
        fire(index);
        fire(kCount - 1 - index);
        co_await WaitSeconds(kConeDelay);
    }
    OnShotDone();
}

// Ship 3

int SPMainShipShoot3::GetSpecialShootPerDamage() const {
    // 150 percent at level 1, 170 at level 2.
    return static_cast<int>((static_cast<float>(m_SpecialShootLevel - 1) * 0.2f + 1.5f) * 100);
}

void SPMainShipShoot3::SetSpecialShoot(bool isSpecial) {
    // A new special restarts the half second instead of adding to it. An ordinary shot does not
    // cut it short.
    if (isSpecial) m_SpecialTime = 0.5f;
}

void SPMainShipShoot3::OnFrame() {
    if (m_SpecialTime > 0) m_SpecialTime -= Time::Delta();
}

void SPMainShipShoot3::Shoot() {
    // A shot of the previous ship may still have been dividing the shared record.
    m_BulletInfo->SetDivideDamage(false);
    if (!IsSpecialShoot()) {
        // An ordinary shot burns just the one collider this ray reports.
        if (const auto hit = Physics::Raycast(Position(), GetFireDirection(), kRange, m_LaserMaskLayer)) {
            Burn(*hit, GetDamage());
        }
        return;
    }
    Physics::RaycastAll(Position(), GetFireDirection(), kRange, m_LaserMaskLayer, m_Hits);
    for (const RayHit& hit : m_Hits) {
        // Taken before the damage, since the hit may kill the target and remove its object.
        const Vec3 position = hit.collider->Position();
        // Multiplying before dividing keeps the fraction's effect: 150 percent of 7 is 10.
        if (!Burn(hit, GetDamage() * GetSpecialShootPerDamage() / 100)) continue;
        PutColoredEffect("EffectSpark2", position, Catalogue().GetExplosionColor(BulletExplosionColor::BLUE));
    }
}

bool SPMainShipShoot3::Burn(const RayHit& hit, int damage) {
    const Ref<IngameObject> entity = hit.collider->GetComponent<IngameObject>();
    const Ref<ITakenDamage> receiver = hit.collider->GetComponent<ITakenDamage>();
    // Whether the target lives is checked before the damage lands. A dead target, or one that is
    // no IngameObject, is given the laser's own position in place of the point struck.
    if (receiver) receiver->OnHit(damage, entity && !entity->IsDead() ? hit.point : Position());
    return static_cast<bool>(receiver);
}

// Ship 4

void SPMainShipShoot4::Describe(Fields& fields) {
    MainShipPattern::Describe(fields);
    fields("_GunPos", _GunPos);
    fields("_CenterAngle", _CenterAngle);
    fields("_BetweenAngle", _BetweenAngle);
}

int SPMainShipShoot4::CountingBulletAmountByBooster(int booster) const {
    return CountAt({2, 3, 3, 3, 4, 4, 4, 5}, booster);
}

void SPMainShipShoot4::ConfigBullet(Ref<Bullet> bullet) {
    MainShipPattern::ConfigBullet(bullet);
    bullet->SetSprite(fmt::format("bullet_4_{}_0", Tier()));
    // Sizes run from 0.6 at step 0 to 1.0 at step 4.
    bullet->SetSize(static_cast<float>(Step()) * 0.1f + 0.6f);
}

void SPMainShipShoot4::Shoot() {
    OnStartShoot();
    Start(Fan(TakeSpecial()));
}

Routine SPMainShipShoot4::Fan(bool isSpecial) {
    // Without its muzzle the fan is left out, and the shot still ends on time.
    const int count = _GunPos ? GetBulletAmount() : 0;
    const int share = isSpecial ? GetSpecialShootPerDamage() : ShareOf(100);
    for (int i = 0; i < count; ++i) {
        const Ref<Bullet> bullet = SpawnShare(m_BulletInfo->bulletName, _GunPos->Position(), share);
        if (!bullet) break;
        // These bullets get an angle to start from and not a target point.
        bullet->OnBulletMainShip4Setup(WayAngle(i, count, _CenterAngle, _BetweenAngle));
        OnBulletAppear();
    }
    if (isSpecial) FireWingGuns();
    // The shot stays open for a whole firing interval, whether or not bullets were spawned.
    co_await WaitSeconds(m_FireRate);
    OnShotDone();
}

void SPMainShipShoot4::FireWingGuns() {
    // Not kept between shots: a change of ship destroys the rig.
    const Ref<SceneObject> rig = GetWeapon()->Owner()->GetImageController()->GetImageObj();
    const Ref<MainShip4GunBones> guns = rig ? rig->GetComponent<MainShip4GunBones>() : nullptr;
    if (!guns) return;
    const auto fire = [this](Vec3 position) {
        // Both wing shots carry the full special percentage, on top of the fan's bullets.
        const Ref<Bullet> bullet = SpawnShare("Bullet_11", position, GetSpecialShootPerDamage());
        if (bullet) bullet->FireTowardTarget(position + kUp);
        return bullet;
    };
    fire(guns->GetGunLeftPos());
    if (const Ref<Bullet> right = fire(guns->GetGunRightPos())) right->SetEndEffect(kSpecialEndEffect);
}

// Ship 5

void SPMainShip5Shoot::Describe(Fields& fields) {
    MainShipPattern::Describe(fields);
    fields("_GunPos", _GunPos);
}

int SPMainShip5Shoot::CountingBulletAmountByBooster(int booster) const {
    return CountAt({1, 2, 2, 3, 3, 4, 4, 6}, booster);
}

void SPMainShip5Shoot::Shoot() {
    OnStartShoot();
    const bool isSpecial = TakeSpecial();
    // Special level 3 gives 120 percent, so 4 slashes deal 30 each. The splinters get that same
    // share apiece, not a part of it.
    const int share = ShareOf(isSpecial ? GetSpecialShootPerDamage() : 100);
    Start(Slashes(share));
    // Slashes alone reports the end of the shot. Splinters runs beside it and must not report a
    // second one.
    if (isSpecial) Start(Splinters(share));
}

Routine SPMainShip5Shoot::Slashes(int share) {
    constexpr float kDelay = 0.033f;
    constexpr Vec3 kStartScale{0.2f, 0.2f, 1};
    const int count = _GunPos ? GetBulletAmount() : 0;
    for (int i = 0; i < count; ++i) {
        // The pause falls between slashes, so the first leaves at once and 3 slashes take 0.066
        // seconds.
        if (i > 0) co_await WaitSeconds(kDelay);
        const Ref<Bullet> bullet = SpawnShare(bulletPrefabName, _GunPos->Position(), share);
        if (!bullet) break;
        bullet->Self().SetLocalScale(kStartScale);
        bullet->SetBullet12Color(Tier());
        bullet->OnBulletMainShip5Setup(0);
    }
    OnShotDone();
}

Routine SPMainShip5Shoot::Splinters(int share) {
    // Ten splinters cover 25 degrees.
    const Cone cone{_bulletNumMini, static_cast<float>(_bulletNumMini) * kConeStep, share};
    const std::vector<int> order = ShuffledIndices(cone.count);
    for (const int index : order) {
        const Ref<Bullet> bullet = FireInCone(bulletMiniPrefabName, cone, index);
        if (!bullet) break;
        bullet->SetSprite("bullet_44");
        bullet->SetEndEffect(kSpecialEndEffect);
        co_await WaitSeconds(kConeDelay);
    }
}

}  // namespace q7
