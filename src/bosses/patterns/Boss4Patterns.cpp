/*
 * Covers three kinds of attack: bullets scattered around a marker, a particle stream switched on
 * for a set time, and missiles that start off sideways and home in later. The stream only shows
 * and hides an object; its damage comes from the separate particle hit handler.
 */
#include "bosses/patterns/Boss4Patterns.h"

#include "engine/scene/Fields.h"

namespace q7 {

void Boos4ShotPatern1::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("m_RangeRotate", m_RangeRotate);
    fields("_Dir", _Dir);
}

void Boos4ShotPatern1::Launch(int /*step*/) {
    // The scatter shifts the aim point, not the angle, so the spray gets narrower in degrees the
    // farther the marker is from the gun.
    Straight(GetGunPos(), _Dir->Position() + kRight * Scatter(m_RangeRotate));
    OnBulletAppear();
}

void Boss4ShotPattern3::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("_BulletParticle", _BulletParticle);
    fields("_TimeAttack", _TimeAttack);
}

Routine Boss4ShotPattern3::Pour() {
    OnStartShoot();
    Show(true);
    co_await WaitSeconds(_TimeAttack);
    OnShotDone();
    Show(false);
}

void Boss4ShotPattern3::Show(bool show) {
    if (_BulletParticle) _BulletParticle->SetActive(show);
}

void Boss4Gun1Damage::Describe(Fields& fields) {
    fields("_Damage", _Damage);
}

void Boss4Gun1Damage::OnParticleHit(SceneObject& other) {
    if (!other.HasTag("Player") || IsGamePaused()) return;
    // The hit is placed at the target's own position, not where the particle touched it.
    if (const auto target = other.GetComponent<ITakenDamage>()) target->OnHit(_Damage, other.Position());
}

void Boss4ShotPattern5::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_Side", _Side);
    fields("_Pos", _Pos);
}

void Boss4ShotPattern5::Launch(int /*step*/) {
    // A _Side of 1 starts the missile up and to the right at 45 degrees, -1 mirrors that, and 0
    // sends it straight up. Homing runs from 0.25 s to 2.5 s.
    Turning(_Pos.at(AnyIndex(_Pos))->Position(), {_Side, 1, 0}, kZero, {0.25f, 2.5f});
    OnBulletAppear();
}

}  // namespace q7
