/*
 * Defines the single steps of the mini boss volleys: which marker a bullet leaves from, where it
 * heads and whether it drifts, homes or bursts. The volley loop calls Launch, and OnShotDone after
 * the last step. Guns are chosen by an index that is kept for a whole volley or drawn afresh at
 * each step. Lists are read with at(), so an empty or short one throws and the loop ends the
 * volley.
 */
#include "bosses/patterns/MiniBossPatterns.h"

#include "combat/bullets/BulletExplode.h"
#include "engine/scene/Fields.h"

namespace q7 {

void BossMini1Wp3ShootPattern::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("Pos1", Pos1);
    fields("Pos2", Pos2);
    fields("Dir1", Dir1);
    fields("Dir2", Dir2);
}

void BossMini1Wp3ShootPattern::Launch(int /*step*/) {
    constexpr Homing kHoming{0.3f, 1.2f};
    const Vec3 drift{Scatter(0.3f), 0.4f, 0};
    // The first bullet is already in flight when the second pair of markers is read, so a fault
    // there does not take it back. OnBulletAppear runs once for the pair.
    Turning(Pos1->Position(), Dir1->Position() - Pos1->Position(), drift, kHoming);
    Turning(Pos2->Position(), Dir2->Position() - Pos2->Position(), drift, kHoming);
    OnBulletAppear();
}

void BossMini2ShotPatern1::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_GunTransform", _GunTransform);
}

void BossMini2ShotPatern1::Launch(int /*step*/) {
    Straight(_GunTransform.at(_IndexGun)->Position(), PlayerPosition());
    OnBulletAppear();
}

void BossMini2ShotPatern1::OnShotDone() {
    VolleyPattern::OnShotDone();
    // The index moves only here, so all bullets of a volley leave from one gun. Three guns give 0,
    // 1, 2, 0. A volley that was cut short also ends in OnShotDone and moves on.
    if (++_IndexGun >= _GunTransform.size()) _IndexGun = 0;
}

void BossMini2ShotPatern2::Launch(int /*step*/) {
    // Equal start and top speeds with no acceleration give the fragments a steady pace, unlike the
    // defaults of Fragments.
    Shell(GetGunPos() + kDown, {.speed = 4, .maxSpeed = 4, .acceleration = 0})
        .SetupBulletExplode(3, BulletExplodeType::CircleExplode, "Bullet_5", "bullet_14", Random::Range(0.4f, 1.0f),
                            true);
    OnBulletAppear();
}

void BossMini2ShotPatern3::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_GunTransform", _GunTransform);
}

void BossMini2ShotPatern3::Launch(int /*step*/) {
    const Vec3 from = _GunTransform.at(AnyIndex(_GunTransform))->Position();
    // One unit down and up to 0.6 sideways keeps each shot within about 31 degrees of straight
    // down.
    Straight(from, from + kDown + kRight * Scatter(0.6f));
    OnBulletAppear();
}

void BossMini5ShotPatern3::Describe(Fields& fields) {
    MuzzlePattern::Describe(fields);
    fields("_IsRangeX", _IsRangeX);
    fields("_IsRangeY", _IsRangeY);
    fields("_RangeDelta", _RangeDelta);
    // The homing window is stored under these two field names. Left at 0, _TimeEnd means no homing
    // at all.
    fields("_TimeStart", m_Homing.from);
    fields("_TimeEnd", m_Homing.until);
}

Vec3 BossMini5ShotPatern3::GetFireDirection() {
    // Reads the index that Launch has drawn, so it follows the muzzle of the latest step. _GunDir
    // needs an entry for each muzzle, or at() throws.
    return _GunDir.at(_IndexGunPos)->Position() - _GunPos.at(_IndexGunPos)->Position();
}

void BossMini5ShotPatern3::Launch(int /*step*/) {
    // This must come before GetFireDirection, or a bullet would leave one muzzle with the heading
    // of another.
    _IndexGunPos = AnyIndex(_GunPos);
    const Vec3 sideways = _IsRangeX ? kRight : kZero;
    // With only _IsRangeX set and _RangeDelta at 2, the drift is between -2 and 2 along x. With
    // neither flag set it is zero.
    const Vec3 drift = (_IsRangeY ? kUp : sideways) * Scatter(_RangeDelta);
    Turning(_GunPos.at(_IndexGunPos)->Position(), GetFireDirection(), drift, m_Homing);
    OnBulletAppear();
}

void BossMini9ShotPatern1::Launch(int /*step*/) {
    // The empty braces keep the default fragments: speed 6, top speed 7, acceleration 5.
    Shell(_GunDir->Position(), {})
        .SetupBulletExplode(5, BulletExplodeType::CircleExplode, "Bullet_5", "bullet_20", Random::Range(0.3f, 1.0f),
                            true);
    OnBulletAppear();
}

}  // namespace q7
