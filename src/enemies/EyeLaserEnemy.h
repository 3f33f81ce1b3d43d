/// A hovering eye. When its laser is ready it stops, turns its underside to the ship, charges, and sweeps the beam a
/// little to the ship's side.
#pragma once

#include "enemies/RosterEnemy.h"

namespace q7 {

class EyeLaserEnemy : public RosterEnemy {
public:
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) override;
    void Fire() override;

protected:
    struct Sweep {
        float degrees;
        float degreesPerSecond;
    };

    explicit EyeLaserEnemy(Sweep sweep) : RosterEnemy(EnemyType::MEDIUM, Death::Shakes), m_Sweep(sweep) {}

    void Hover();
    void Leave();

    /// Lasers between their charge and the end of their beam. A stop of fire lowers it even when none runs.
    int m_TotalFiringGun = 0;

private:
    void Charge();
    void StartSweep();
    void EndShot();

    Sweep m_Sweep;
};

/// The larger eye, which sweeps wider and keeps its heading while it hovers.
class Enemy123 : public EyeLaserEnemy {
public:
    Enemy123() : EyeLaserEnemy({.degrees = 30, .degreesPerSecond = 30}) {}

    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void Battlecry() override;
    /// Lets a running shot end first.
    void MoveOut() override;
};

}  // namespace q7
