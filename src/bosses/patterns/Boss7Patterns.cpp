/*
 * Launches one bullet per step, either on a fixed line or with a spell of homing. GetFireDirection
 * gives the homing and drifting bullets their starting direction, while the straight ones get a
 * point to fly through.
 */
#include "bosses/patterns/Boss7Patterns.h"

#include "engine/scene/Fields.h"

namespace q7 {

void Boos7ShotPatern1::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("m_WayNum", m_WayNum);
}

void Boos7ShotPatern1::Launch(int /*step*/) {
    constexpr float kSwing = 45;
    constexpr float kRadiansPerFrame = 0.05f;
    constexpr float kWaySpacing = 20;
    const float center =
        AimAngle() + kSwing * 0.5f * std::sin(static_cast<float>(Time::FrameCount()) * kRadiansPerFrame);
    // With a spacing of 20 degrees, the half way that an even number adds is 10 degrees.
    Straight(GetGunPos(), GetGunPos() + DirectionOf(WayAngle(0, m_WayNum, center, kWaySpacing))).FollowCamera(false);
    OnBulletAppear();
}

void Boos7ShotPatern2::Launch(int /*step*/) {
    Turning(GetGunPos(), GetFireDirection(), kZero, {0, 0.5f});
    OnBulletAppear();
}

void Boos7ShotPatern3::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("Dir", Dir);
}

void Boos7ShotPatern3::Launch(int /*step*/) {
    Straight(GetGunPos(), Dir->Position()).FollowCamera(false);
    OnBulletAppear();
}

void Boos7ShotPatern4::Launch(int step) {
    Turning(_GunPos.at(step)->Position(), GetFireDirection(), kRight * Scatter(0.5f), {});
    OnBulletAppear();
}

void Boos7ShotPatern5::Launch(int step) {
    if (Random::Range(0, 2) == 0) {
        // The inherited launch reports its bullet itself, hence the return before the report
        // below.
        Boos7ShotPatern3::Launch(step);
        return;
    }
    Turning(GetGunPos(), GetFireDirection(), kZero, {0.5f, 1.75f});
    OnBulletAppear();
}

}  // namespace q7
