/*
 * Casts one ray for each Shoot and settles what it strikes: a Character or a MainPart is hurt,
 * while any other obstacle, or none, moves m_End to where the ray stops.
 */
#include "combat/beams/SPLightningLine.h"

#include "combat/weapons/MainPart.h"
#include "core/entities/Character.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace q7 {

void SPLightningLine::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_LaserMaskLayer", m_LaserMaskLayer);
    fields("IsHoldFireDirection", IsHoldFireDirection);
    fields("m_Start", m_Start);
    fields("m_End", m_End);
}

void SPLightningLine::Shoot() {
    constexpr float kLength = 30;
    if (!m_Start || !m_End) return;
    const Vec3 gun = GetGunPos();
    m_Start->SetPosition(gun);
    // A held ray reads its heading from m_End before this shot can move it, so m_End is input as
    // well as output.
    const Vec2 aim = IsHoldFireDirection ? m_End->Position() - gun : GetFireDirection();
    const Vec3 direction = Normalized({aim, 0});

    const std::optional<RayHit> hit = Physics::Raycast(gun, direction, kLength, m_LaserMaskLayer);
    if (!hit) {
        // The direction has unit length, so a miss ends 30 units away: a gun at (0, -4) firing
        // straight up puts m_End at (0, 26).
        m_End->SetPosition(gun + kLength * direction);
    } else if (const Ref<Character> character = hit->collider->GetComponent<Character>()) {
        // A pause holds back the damage, not the ray.
        if (!IsGamePaused()) character->OnHit(GetDamage(), hit->point);
    } else if (const Ref<MainPart> part = hit->collider->GetComponent<MainPart>()) {
        if (!IsGamePaused()) part->OnHit(m_BulletInfo->GetDamage(), hit->point);
    } else {
        m_End->SetPosition(hit->point);
    }
}

}  // namespace q7
