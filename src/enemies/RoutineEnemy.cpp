/*
 * Fires through coroutines: once the gate is open, OnWeaponRunning calls StartShot, and RunShot
 * holds _enableShot down until one ShotBehaviour has ended. Intervals are cached per weapon and
 * change only through RefreshInterval.
 */
#include "enemies/RoutineEnemy.h"

#include "combat/weapons/MainPart.h"

namespace q7 {
namespace {

/// The pace of a weapon that the template or the table lacks.
constexpr float kDefaultInterval = 3;

}  // namespace

void RoutineEnemy::OnFirstFrame() {
    for (int weapon = 0; weapon < std::ssize(m_MainParts); ++weapon) RefreshInterval(weapon);
}

void RoutineEnemy::InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) {
    RosterEnemy::InitWeaponPart(parts, level);
    // A life that ended in mid-routine may have left the flag down.
    _enableShot = true;
    OnArmed();
}

void RoutineEnemy::OnWeaponRunning() {
    if (m_Gate.reloadCycle) return RosterEnemy::OnWeaponRunning();
    if (IsHoldingFire || !_enableShot || HeightAboveCamera() > m_Gate.maxHeight) return;
    if (m_Gate.inRange && !IsShipInRange()) return;
    if (m_Gate.readyToShoot && !IsReadyToShoot()) return;
    if (m_Gate.fullSize && _IsZoom) return;
    StartShot();
}

void RoutineEnemy::StartShot() {
    // Tested here as well, because a kind may call StartShot without passing through
    // OnWeaponRunning.
    if (_enableShot) Start(RunShot());
}

Routine RoutineEnemy::RunShot() {
    _enableShot = false;
    Routine shot = ShotBehaviour();
    co_await shot;
    _enableShot = true;
}

Routine RoutineEnemy::ShotBehaviour() {
    FireWeapons({0});
    co_await Rest(0);
}

float RoutineEnemy::Interval(int weapon) const {
    return weapon < std::ssize(_TimeAttack) ? _TimeAttack[weapon] : kDefaultInterval;
}

void RoutineEnemy::RefreshInterval(int weapon) {
    // Only new entries receive the default of 3; intervals already read stay, and a missing weapon
    // keeps what it has.
    _TimeAttack.resize(m_MainParts.size(), kDefaultInterval);
    if (const Ref<MainPart> part = Weapon(weapon)) _TimeAttack[weapon] = part->GetAttackSpeed();
}

}  // namespace q7
