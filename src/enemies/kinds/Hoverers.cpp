/// Enemies that drift about in a band near the top of the screen.
#include "battle/spawners/EnemyOrder.h"
#include "core/entities/CharacterStates.h"
#include "core/entities/PartSprite.h"
#include "enemies/FlyInEnemy.h"
#include "enemies/kinds/Kinds.h"
#include "engine/scene/ComponentRegistry.h"

namespace q7 {

/// Fires by its weapons' reload cycle.
class Enemy111 : public RosterEnemy {
public:
    Enemy111() : RosterEnemy(EnemyType::MEDIUM, Death::Shakes) {}

    // Once the base has done its part of the creation, the enemy starts hovering by itself, with
    // no need for a caller to send it off. A later call to Battlecry only sets the same flag and
    // state again.
    void OnCreate() override {
        RosterEnemy::OnCreate();
        Battlecry();
    }

    void Battlecry() override {
        IsFollowCamera = true;
        ChangeState(CharacterHoverState::Instance());
    }
};

/// Turns to the ship as it hovers. Two of them hatch from an Enemy146.
class Enemy145 : public RoutineEnemy {
public:
    Enemy145() : RoutineEnemy(EnemyType::MEDIUM, Death::Shakes, {.readyToShoot = true}) {}

    // There is no fly-in, so a young one starts to hover from the very spot where Hatch put it.
    void Battlecry() override {
        IsFollowCamera = true;
        ChangeState(CharacterHoverState::Instance());
    }

    void OnRunning() override {
        RoutineEnemy::OnRunning();
        TurnToShip(m_Image, 5);
    }

private:
    // Weapon 0 is the only one that the routine fires and rests on, so its interval alone is
    // refreshed.
    void OnArmed() override { RefreshInterval(0); }

    Routine ShotBehaviour() override {
        // The wait is part of the routine itself, so it comes before the shot in each round,
        // unlike the one-time delay of Enemy146.
        co_await WaitSeconds(0.5f);
        FireWeapons({0});
        co_await Rest(0);
    }
};

/// Splits in two when it dies.
class Enemy146 : public FlyInEnemy {
public:
    Enemy146()
        : FlyInEnemy({.flyIn = FlyIn::Rows(3, 5).TopSpeed(5, 8),
                      .arrival = kZoomIn,
                      .gate = {.readyToShoot = true, .fullSize = true},
                      .death = Death::Shakes}) {}

    // The young are placed around the spot where the mother dies, before the base handles her
    // death. With the mother at x = 1 they appear at x = 3 and x = -1.
    void OnStartDead() override {
        constexpr float kHatchDistance = 2;
        Hatch(Position() + kRight * kHatchDistance);
        Hatch(Position() + kLeft * kHatchDistance);
        FlyInEnemy::OnStartDead();
    }

private:
    /// The young are of level 1, whatever their mother's.
    static void Hatch(Vec3 position) {
        // One number serves as both the roster id and the drop match id.
        constexpr int kChild = 145;
        const Ref<Character> child =
            SpawnEnemy({.pool = "Enemy145", .id = kChild, .level = 1, .position = position, .dropMatchID = kChild});
        // A spawn that yields nothing just costs this one hatchling; the other side and the
        // mother's own death go on.
        if (!child) return;
        child->Battlecry();
        child->IsInSideCamera = true;
    }

    // Weapons 0 and 1 are the two that the routine rests on. Weapon 2 fires together with weapon 1
    // and shares its rest.
    void OnArmed() override {
        RefreshInterval(0);
        RefreshInterval(1);
    }

    Routine ShotBehaviour() override {
        co_await WaitSeconds(_delay);
        // Cleared only after the wait has run out, so a routine stopped during the wait leaves the
        // delay in place for the next one.
        _delay = 0;
        FireWeapons({0});
        co_await Rest(0);
        FireWeapons({1, 2});
        // The second argument adds one second to the rest that weapon 1 calls for.
        co_await Rest(1, 1);
    }

    /// Only this object's very first round waits.
    float _delay = 0.5f;
};

// Fires the same volleys in the same order as Enemy146, but waits a full second in each round and
// adds nothing to the last rest.
class Enemy151 : public FlyInEnemy {
public:
    Enemy151()
        : FlyInEnemy({.flyIn = FlyIn::Rows(3, 5).TopSpeed(5, 8),
                      .arrival = kZoomIn,
                      .gate = {.inRange = true, .fullSize = true}}) {}

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(1);
        FireWeapons({0});
        co_await Rest(0);
        FireWeapons({1, 2});
        co_await Rest(1);
    }
};

void RegisterHoverers(ComponentRegistry& registry) {
    registry.Add<Enemy111, Enemy145, Enemy146, Enemy151>();
}

}  // namespace q7
