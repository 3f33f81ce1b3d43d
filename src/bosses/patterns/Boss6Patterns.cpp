/*
 * Fires rings, spirals, aimed shots, rays and homing missiles. The volley classes work out each
 * launch from the step number or a random muzzle, while the spiral runs as a routine with waits of
 * its own. The rays launch nothing: Shoot and StopShoot flip a flag, and the frame update casts
 * while it is set.
 */
#include "bosses/patterns/Boss6Patterns.h"

#include "combat/weapons/MainPart.h"
#include "core/entities/Character.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Volley.h"

namespace q7 {

void Boss6_ShotPatern1Weapon1::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("m_TotalWave", m_TotalWave);
    fields("m_StartAngle", m_StartAngle);
    fields("GunTransform", GunTransform);
}

void Boss6_ShotPatern1Weapon1::Launch(int step) {
    constexpr float kRingTurn = 6;
    const int count = GetBulletAmount();
    // The turn carries on across waves. With two guns and a start angle of 0, wave 0 uses 0 and 6
    // degrees and wave 1 uses 12 and 18.
    float start = m_StartAngle + kRingTurn * static_cast<float>(step * GunTransform.size());
    for (const Ref<SceneObject>& gun : GunTransform) {
        for (int i = 0; i < count; ++i) {
            // Four bullets leave at 0, 90, 180 and 270 degrees from the ring's start. A count of
            // zero skips the loop, so nothing is divided by it.
            const float angle = start + 360.0f * static_cast<float>(i) / static_cast<float>(count);
            Straight(gun->Position(), gun->Position() + DirectionOf(angle)).FollowCamera(true);
            OnBulletAppear();
        }
        start += kRingTurn;
    }
}

void Boss6_ShotPatern2Weapon1::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_SpiralWayNum", _SpiralWayNum);
    fields("_BetweenDelay", _BetweenDelay);
    fields("_StartAngle", _StartAngle);
    fields("_ShiftAngle", _ShiftAngle);
    fields("_totalWay", _totalWay);
    fields("GunTransform", GunTransform);
}

Routine Boss6_ShotPatern2Weapon1::Spiral() {
    OnStartShoot();
    const bool usable = _SpiralWayNum > 0 && GunTransform;
    // A spiral that cannot run fires nothing, but it still reports its start and its end.
    if (!usable) Log::Error("{} needs a gun and at least one arm for its spiral", Self().FullName());
    const int count = GetBulletAmount();
    // Kept across runs, so a run that stops in the middle of a ring is continued by the next. With
    // 20 bullets and 8 arms the first run ends on arm 3 and the second begins on arm 4.
    int way = 0;
    for (int run = 0; usable && run < _totalWay; ++run) {
        for (int i = 0; i < count; ++i, ++way) {
            // Checked before a shot rather than after it, so no ring delay follows the last bullet
            // of the last run.
            if (way >= _SpiralWayNum) {
                way = 0;
                co_await Volley::Wait(_BetweenDelay);
            }
            // Counted from the run's own bullets, so the shift starts again from zero with each
            // run.
            const int ring = i / _SpiralWayNum;
            const float arm = 360.0f * static_cast<float>(way) / static_cast<float>(_SpiralWayNum);
            FireAlong(GunTransform->Position(),
                      DirectionOf(_StartAngle + arm + _ShiftAngle * static_cast<float>(ring)));
        }
        // This wait also follows the last run, so the shot is reported done only after it.
        co_await WaitSeconds(m_FireRate);
    }
    OnShotDone();
}

void Boss6_ShotPaternWeapon2::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_PosTransform", _PosTransform);
    fields("_TargetTransform", _TargetTransform);
}

void Boss6_ShotPaternWeapon2::Launch(int /*step*/) {
    // One index serves both lists, so every muzzle needs an aim point at the same place in the
    // other list.
    const size_t muzzle = AnyIndex(_PosTransform);
    Straight(_PosTransform.at(muzzle)->Position(), _TargetTransform.at(muzzle)->Position());
    OnBulletAppear();
}

void Boss6_ShotPaternWeapon3::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_LaserMaskLayer", m_LaserMaskLayer);
    fields("m_Start1", m_Start1);
    fields("m_Start2", m_Start2);
    fields("m_End1", m_End1);
    fields("m_End2", m_End2);
}

void Boss6_ShotPaternWeapon3::OnFrame() {
    if (!IsLaserFire || IsGamePaused()) return;
    Cast(m_Start1, m_End1);
    Cast(m_Start2, m_End2);
}

void Boss6_ShotPaternWeapon3::Cast(const Ref<SceneObject>& start, const Ref<SceneObject>& end) {
    constexpr float kReach = 90;
    if (!start || !end) return;
    const auto hit =
        Physics::Raycast(start->Position(), Normalized(end->Position() - start->Position()), kReach, m_LaserMaskLayer);
    if (!hit) return;
    // A collider with neither component takes no damage, yet it still stops the ray, since only
    // the one hit is looked at.
    if (const auto character = hit->collider->GetComponent<Character>()) {
        character->OnHit(GetDamage(), hit->point);
    } else if (const auto part = hit->collider->GetComponent<MainPart>()) {
        part->OnHit(m_BulletInfo->GetDamage(), hit->point);
    }
}

void Boss6_ShotPaternWeapon5::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_Pos", _Pos);
}

void Boss6_ShotPaternWeapon5::Launch(int step) {
    // With 4 bullets and 2 tubes there are 8 steps: 0 to 3 use tube 0 and 4 to 7 use tube 1. A
    // bullet count of zero gives zero steps.
    Turning(_Pos.at(step / BulletCount())->Position(), kDown, kZero, {0.5f, 1.5f});
    OnBulletAppear();
}

}  // namespace q7
