/*
 * Turns a sub-ship weapon's figures into shots: a rack of bombs in one go, timed streams of rounds
 * or needles, a beam that is tested in every frame, and lightning that hits without bullets.
 * Bullets get their damage share through ConfigBullet, which asks the pattern's DamageShare. The
 * bomb, beam and lightning patterns report the end of a shot themselves with OnShotDone, and the
 * weapon waits for that report.
 */
#include "combat/subships/SubShipPatterns.h"

#include "combat/weapons/MainPart.h"
#include "core/entities/Character.h"
#include "data/profile/PlayerProfile.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace q7 {
namespace {

constexpr float kBulletLife = 3;

/// `shares` are those of 2, 3... bullets; any other count deals full damage.
int ShareFor(int count, std::initializer_list<int> shares) {
    // A count of 1 gives -1, which wraps to a huge unsigned number, so one comparison guards both
    // ends. With {80, 75, 70}, three bullets read index 1 and deal 75 percent each.
    const auto index = static_cast<size_t>(count - 2);
    return index < shares.size() ? shares.begin()[index] : 100;
}

}  // namespace

void SubShipPattern::ConfigBullet(Ref<Bullet> bullet) {
    // Written before the base call, so that the share is already in the bullet info when the
    // bullet is configured.
    m_BulletInfo->SetDivideDamage(DamageShare());
    ShootPattern::ConfigBullet(bullet);
    bullet->SetSortingOrder("PlayerBullet");
}

int SPSubShipShoot1::DamageShare() {
    return ShareFor(GetBulletAmount(), {80, 75, 70});
}

void SPSubShipShoot1::Shoot() {
    constexpr float kSpacing = 0.5f;
    OnStartShoot();
    const int count = GetBulletAmount();
    for (int i = 0; i < count; ++i) {
        // Three bombs take the places -1, 0 and 1, which is -0.5, 0 and 0.5 from the gun; four
        // stand at -1, -0.5, 0 and 0.5.
        const int place = i - count / 2;
        const Ref<Bullet> bomb = SpawnBullet(GetGunPos() + kRight * (kSpacing * static_cast<float>(place)));
        // A failed spawn ends the rack early, but the shot is still reported as done below.
        if (!bomb) break;
        bomb->SetSize(0.8f);
        bomb->SetSide(m_BulletInfo->bulletSide);
        bomb->ChaseToTarget(nullptr);
        bomb->SetMaxLifeTime2(kBulletLife);
    }
    OnShotDone();
}

int SPSubShipShoot2::DamageShare() {
    return ShareFor(GetBulletAmount(), {75, 70, 60, 60});
}

void SPSubShipShoot2::Shoot() {
    // The tier follows the sub part's level in the profile: levels 1 to 10 give 1, level 25 gives
    // 24 / 10 + 1 = 3, and from level 51 on it stays at 6.
    const int tier = std::min((Profile().GetCurrentPartLevel(PartType::SUB) - 1) / 10 + 1, 6);
    // Copied afresh for each shot, or the tier suffixes would pile up on the name.
    m_BulletSpriteName = m_BulletInfo->bulletSpriteName;
    m_BulletSpriteName += "." + std::to_string(tier);
    Start(Stream(GetBulletAmount(), m_FireRate, [this](int) { return FireRound(); }));
}

bool SPSubShipShoot2::FireRound() {
    const Ref<Bullet> round = FireAlong(GetGunPos(), GetFireDirection());
    if (!round) return false;
    round->SetSprite(m_BulletSpriteName);
    if (IsSpecialShoot()) {
        round->SetExecuteCallback({this, &SPSubShipShoot2::Split});
        round->SetSize(1.2f);
    }
    return true;
}

void SPSubShipShoot2::Split(Ref<SceneObject> round) {
    const Vec3 position = round->Position();
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Ref<Bullet> fragment = SpawnBullet(position);
        if (!fragment) return;
        fragment->FireTowardTarget(position + DirectionOf(angle));
        fragment->m_Accel = -5;
        fragment->m_MinSpeed = 5;
        // Both the starting speed and the top speed are cut to two thirds: a base speed of 12
        // starts the fragment at 8.
        fragment->m_Speed = fragment->m_BaseSpeed * 2 / 3;
        fragment->SetMaxSpeed(fragment->m_MaxSpeed * 2 / 3);
        // Multiplied before dividing, to keep whole-number precision: 90 damage at 25 percent
        // gives 2250 / 100 = 22.
        fragment->m_Damage = GetDamage() * m_SpecialShootDamagePercentage / 100;
        fragment->SetSprite(m_BulletSpriteName);
    }
}

void SPSubShipShoot3::Shoot() {
    OnStartShoot();
    Start(Stream(GetBulletAmount(), m_FireRate, [this](int) { return FireAlong(GetGunPos(), GetFireDirection()); }));
}

void SPSubShipShoot4::Describe(Fields& fields) {
    SubShipPattern::Describe(fields);
    fields("Dir", Dir);
}

int SPSubShipShoot4::DamageShare() {
    // Four needles at booster 3 and skill level 2 deal 25 + 15 + 2 = 42 percent each. The lower
    // bound of 1 prevents a division by zero.
    return 100 / std::max(GetBulletAmount(), 1) + 5 * GetWeapon()->Owner()->GetCurrentBooster() + m_SkillLevel;
}

void SPSubShipShoot4::Shoot() {
    constexpr float kDelay = 0.02f;
    OnStartShoot();
    // Without `Dir` the stream has no shots, so the body never touches the empty reference.
    Start(Stream(Dir ? GetBulletAmount() : 0, kDelay, [this](int) {
        const Ref<Bullet> needle = SpawnBullet(GetGunPos());
        if (!needle) return false;
        needle->SetSide(m_BulletInfo->bulletSide);
        needle->FireTowardTarget(Dir->Position() + kRight * Random::Range(-0.01f, 0.01f));
        needle->SetMaxLifeTime2(kBulletLife);
        return true;
    }));
}

void SPSubShipShoot5::Describe(Fields& fields) {
    SubShipPattern::Describe(fields);
    fields("m_LaserMaskLayer", m_LaserMaskLayer);
    fields("Laser", Laser);
    fields("StartPoint", StartPoint);
    fields("laserWidth", laserWidth);
    fields("m_Impact", m_Impact);
}

void SPSubShipShoot5::OnFirstFrame() {
    // The beam and the comet both use this stored figure, so a later change in the weapon's damage
    // doesn't reach them.
    if (m_WeaponInterface) damage = GetDamage();
    TopTransform = Scenes::FindWithTag("TopBorderWall");
}

void SPSubShipShoot5::Shoot() {
    if (IsSpecialShoot()) FireComet();
    Start(Beam());
}

void SPSubShipShoot5::FireComet() {
    if (!StartPoint) return;
    const Ref<Bullet> comet = SpawnBullet("Bullet_6", StartPoint->Position());
    if (!comet) return;
    // Set after the spawn, to replace the damage from the usual set-up: a beam that deals 7 a
    // frame sends a comet of 70.
    comet->m_Damage = damage * 10;
    comet->OnBulletMainShip4Setup(0);
}

// The beam is lit for 1.5 seconds and then dark for the fire rate; only after that pause does the
// shot count as done.
Routine SPSubShipShoot5::Beam() {
    constexpr float kBeamTime = 1.5f;
    OnStartShoot();
    SwitchLaser(true);
    co_await WaitSeconds(kBeamTime);
    SwitchLaser(false);
    co_await WaitSeconds(m_FireRate);
    OnShotDone();
}

void SPSubShipShoot5::SwitchLaser(bool on) {
    // The flag changes even when there is no laser to draw, because OnFrame relies on it to stop
    // the damage.
    IsLaserFire = on;
    if (!on) ShowImpact(nullptr);
    if (!Laser) return;
    Laser->SetActive(on);
    Laser->SetWidth(on ? laserWidth : 0);
}

void SPSubShipShoot5::OnFrame() {
    constexpr float kRange = 90;
    if (!IsLaserFire || !TopTransform || !Laser || !StartPoint) return;
    const Vec3 start = StartPoint->Position();
    // The end point is given as a length above the start: a wall at 10 and a gun at 3 give 7. A
    // gun above the wall gets 0, not a beam that points down.
    Laser->SetPoint(1, kUp * std::max(TopTransform->Position().y - start.y, 0.0f));
    // Damage is dealt per frame and not by elapsed time, so a paused game must stop here or it
    // would go on hurting targets.
    if (IsGamePaused()) return;
    Physics::RaycastAll(start, kUp, kRange, m_LaserMaskLayer, m_Hits);
    const RayHit* nearest = nullptr;
    for (const RayHit& hit : m_Hits) {
        const Ref<Character> character = hit.collider->GetComponent<Character>();
        const Ref<MainPart> part = hit.collider->GetComponent<MainPart>();
        if (character) character->OnHit(damage, hit.point);
        if (part) part->OnHit(damage, hit.point);
        // The nearest hit is picked by comparing distances, so the order in which the ray reports
        // its hits doesn't matter. Colliders that carry neither a character nor a weapon part get
        // no sparks.
        if ((character || part) && (!nearest || hit.distance < nearest->distance)) nearest = &hit;
    }
    ShowImpact(nearest);
}

void SPSubShipShoot5::ShowImpact(const RayHit* hit) {
    if (!m_Impact) return;
    m_Impact->SetActive(hit != nullptr);
    if (hit) m_Impact->SetPosition(hit->point);
}

void SPLightningShoot::Shoot() {
    OnStartShoot();
    Start(Linger());
    int damage = GetDamage();
    for (const Ref<ITakenDamage>& target : m_Targets) {
        if (target) target->OnHit(damage, Position());
        // Runs for an empty reference too, so strength depends on the place in the chain: 100, 50,
        // 25.
        damage /= 2;
    }
}

Routine SPLightningShoot::Linger() {
    co_await WaitSeconds(m_FireRate);
    OnShotDone();
}

}  // namespace q7
