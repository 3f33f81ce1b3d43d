/// An enemy that fires by a routine of its own, ShotBehaviour, in place of its weapons' reload cycle. One routine runs
/// at a time, and the next starts as soon as the kind's gate is open. A running one heeds neither pause, hold nor
/// enrage.
#pragma once

#include <limits>

#include "enemies/RosterEnemy.h"

namespace q7 {

/// What a kind waits for before it starts a routine, besides its fire not being held.
struct Gate {
    /// Above the camera.
    float maxHeight = std::numeric_limits<float>::infinity();
    bool inRange = false;
    /// In view and in range.
    bool readyToShoot = false;
    bool fullSize = false;
    /// No routine at all: the kind keeps the reload cycle of any enemy.
    bool reloadCycle = false;
};

class RoutineEnemy : public RosterEnemy {
public:
    void OnFirstFrame() override;
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void OnWeaponRunning() override;

protected:
    RoutineEnemy(EnemyType type, Death death, Gate gate) : RosterEnemy(type, death), m_Gate(gate) {}

    /// One round of shots with the waits between and after them. By default weapon 0 and its interval.
    virtual Routine ShotBehaviour();
    /// Runs at every spawn, once the weapons are set up: the place to listen to them.
    virtual void OnArmed() {}
    /// Does nothing while a routine runs.
    void StartShot();
    /// No routine starts until the running one, if any, has ended.
    void SuspendShots() { _enableShot = false; }

    /// A weapon's interval at the level of this object's first life.
    float Interval(int weapon) const;
    Delay Rest(int weapon, float extraSeconds = 0) const { return WaitSeconds(Interval(weapon) + extraSeconds); }
    /// Brings one interval up to the present level.
    void RefreshInterval(int weapon);

private:
    Routine RunShot();

    Gate m_Gate;
    std::vector<float> _TimeAttack;
    /// No routine is running.
    bool _enableShot = true;
};

}  // namespace q7
