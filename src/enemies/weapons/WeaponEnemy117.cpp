/*
 * Plays a volley as a chain of turns: TurnTo stores a target and a callback, and OnRunning moves
 * the rotation frame by frame and calls back on arrival. Fire leads to OpenFire, after which Swing
 * names itself as the next callback until the pattern's shot-done callback clears IsFiring.
 */
#include "enemies/weapons/WeaponEnemy117.h"

#include <utility>

#include "combat/patterns/ShootPattern.h"
#include "core/entities/Character.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

constexpr float kSwingAngle = 30;

constexpr float kArrivedWithin = 0.0002f;

}  // namespace

void WeaponEnemy117::Describe(Fields& fields) {
    MainPart::Describe(fields);
    fields("m_CornerAngle", m_CornerAngle);
}

void WeaponEnemy117::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                          bool isFixedPosition) {
    MainPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    // The last life may have ended in the middle of a volley.
    IsFiring = IsRotating = false;
    m_RotatedCallback = nullptr;
    Self().SetLocalRotation(0);
    if (m_ShootPattern) m_ShootPattern->SetShotDoneCallback({this, [this] { IsFiring = false; }});
}

void WeaponEnemy117::Fire() {
    if (IsFiring) return;
    IsFiring = true;
    m_CurrentCornerAngle = m_CornerAngle;
    TurnTo(m_CornerAngle, {this, &WeaponEnemy117::OpenFire});
}

void WeaponEnemy117::OpenFire() {
    MainPart::Fire();
    Swing();
}

void WeaponEnemy117::Swing() {
    if (!IsFiring) {
        // The end of a volley is noticed only on arrival, so a swing is finished before the gun
        // heads back. A new Fire may replace this turn.
        TurnTo(0, nullptr);
        return;
    }
    TurnTo(m_CurrentCornerAngle, {this, &WeaponEnemy117::Swing});
    // With a corner of 20 the targets run 20, 30, -30, 30; the first is already reached when fire
    // opens.
    m_CurrentCornerAngle = m_CurrentCornerAngle == kSwingAngle ? -kSwingAngle : kSwingAngle;
}

void WeaponEnemy117::TurnTo(float angle, Callback then) {
    IsRotating = true;
    m_EndRotatingAngle = angle;
    m_RotatedCallback = std::move(then);
}

void WeaponEnemy117::OnRunning() {
    MainPart::OnRunning();
    if (!IsRotating) return;
    const float rotation = Self().LocalRotation();
    if (std::abs(DeltaAngle(rotation, -m_EndRotatingAngle)) > kArrivedWithin) {
        Self().SetLocalRotation(MoveTowardsAngle(rotation, -m_EndRotatingAngle, m_RotatingSpeed * Time::Delta()));
        return;
    }
    IsRotating = false;
    // Emptied before the call, because the callback may store its successor here through TurnTo.
    std::exchange(m_RotatedCallback, nullptr)();
}

}  // namespace q7
