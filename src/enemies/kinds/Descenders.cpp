/// Enemies that fall straight down the screen, gathering speed, and fire on their way.
#include "core/entities/CharacterStates.h"
#include "enemies/RoutineEnemy.h"
#include "enemies/kinds/Kinds.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace q7 {

// Battlecry enters the transform state, whose callback OnTransforming does the falling. The kinds
// below differ in their gate and their ShotBehaviour.
class DescendingEnemy : public RoutineEnemy {
public:
    void Battlecry() override { ChangeState(CharacterTransformState::Instance()); }

    void OnTransforming() override {
        // The lower bound is applied last, so it wins if m_MaxSpeed is below m_BaseSpeed. Between
        // the bounds, a speed of 4 with an acceleration of 2 becomes 4.2 after 0.1 seconds.
        m_Speed = std::max(std::min(m_Speed + m_Acceleration * Time::Delta(), m_MaxSpeed), m_BaseSpeed);
        Self().Translate(kDown * m_Speed * Time::Delta());
    }

protected:
    DescendingEnemy(EnemyType type, Gate gate) : RoutineEnemy(type, Death::Shakes, gate) {}
};

class Enemy142 : public DescendingEnemy {
public:
    Enemy142() : DescendingEnemy(EnemyType::MEDIUM, {.readyToShoot = true}) {}

private:
    void OnArmed() override {
        // The first frame reads the intervals once per object, so a later life at another level
        // needs this.
        RefreshInterval(0);
        IdleWhenShotDone({0});
    }

    Routine ShotBehaviour() override {
        co_await WaitSeconds(0.5f);
        Animate("shoot");
        FireWeapons({0});
        co_await Rest(0);
    }
};

class Enemy144 : public DescendingEnemy {
public:
    Enemy144() : DescendingEnemy(EnemyType::TOWER, {.readyToShoot = true}) {}

private:
    void OnArmed() override { RefreshInterval(0); }

    Routine ShotBehaviour() override {
        co_await WaitSeconds(0.5f);
        FireWeapons({0, 1, 2});
        // Weapon 0 alone paces the volley of three. With an interval of 2, volleys are at least
        // 2.5 seconds apart, since the opening half second runs every round.
        co_await Rest(0);
    }
};

class Enemy168 : public Enemy144 {};

class Enemy174 : public DescendingEnemy {
public:
    Enemy174() : DescendingEnemy(EnemyType::TOWER, {.maxHeight = 8.7f}) {}

private:
    // The weapons take turns, each followed by its own interval: with 2 and 1, weapon 0 fires
    // again after 3 seconds at the earliest. The gate is checked only before the round, so weapon
    // 1 follows regardless.
    Routine ShotBehaviour() override {
        FireWeapons({0});
        co_await Rest(0);
        FireWeapons({1});
        co_await Rest(1);
    }
};

/// Carries a gun that tracks the ship.
class Enemy175 : public DescendingEnemy {
public:
    Enemy175() : DescendingEnemy(EnemyType::TOWER, {.maxHeight = 8.7f}) {}

    void Describe(Fields& fields) override {
        DescendingEnemy::Describe(fields);
        fields("_GunTop", _GunTop);
    }

    void OnRunning() override {
        DescendingEnemy::OnRunning();
        AimAtShip(_GunTop);
    }

private:
    // This only logs the lack. AimAtShip skips a null object, so the enemy still falls and fires.
    void OnArmed() override { Require(static_cast<bool>(_GunTop), "_GunTop"); }

    Routine ShotBehaviour() override {
        PlayPrefire({0});
        co_await WaitSeconds(0.3f);
        FireWeapons({0});
        co_await Rest(0);
    }

    Ref<SceneObject> _GunTop;
};

void RegisterDescenders(ComponentRegistry& registry) {
    registry.Add<Enemy142, Enemy144, Enemy168, Enemy174, Enemy175>();
}

}  // namespace q7
