/// A flyer that patrols one of its template's paths, which keeps its place on the screen, for the rest of its life.
#pragma once

#include "enemies/FlyInEnemy.h"

namespace q7 {

class WeaponEnemyShield;

/// Hands a random one of the paths to the enemy. Their x is the world's, their y the height above the camera.
void TakeRandomPath(Character& enemy, const std::vector<Ref<Path>>& paths, bool flyOnce);

class PathEnemy : public FlyInEnemy {
public:
    void Describe(Fields& fields) override;
    void Battlecry() override;

protected:
    using FlyInEnemy::FlyInEnemy;

    void ChoosePath() { TakeRandomPath(*this, paths, false); }
    void Settle() override;

private:
    std::vector<Ref<Path>> paths;
};

/// Its body cannot be hit until a shield with half its hit points is shot down.
class ShieldedPathEnemy : public PathEnemy {
public:
    void Describe(Fields& fields) override;
    void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) override;
    void Battlecry() override;
    void Reset() override;

protected:
    using PathEnemy::PathEnemy;

private:
    void OnBreakShield();

    Ref<WeaponEnemyShield> m_Shield;
};

}  // namespace q7
