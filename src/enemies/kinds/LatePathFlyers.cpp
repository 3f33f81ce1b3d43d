/// The path flyers of the last worlds. All of them open fire by their height on the screen.
#include "combat/weapons/MainPart.h"
#include "enemies/PathEnemy.h"
#include "enemies/kinds/Kinds.h"
#include "engine/scene/ComponentRegistry.h"

namespace q7 {

/// Its two weapons in turn, after a short random delay that keeps a group out of step.
class PairSequenceFlyer : public PathEnemy {
protected:
    // The height gate is shared by the whole family; the kinds below choose only their fly-in.
    explicit PairSequenceFlyer(FlyIn flyIn) : PathEnemy({.flyIn = flyIn, .gate = {.maxHeight = 8}}) {}

private:
    Routine ShotBehaviour() override {
        // Drawn anew in each round, and only at its head: the gap between the two weapons is
        // weapon 0's rest alone.
        co_await WaitSeconds(Random::Range(0.0f, 0.3f));
        FireWeapons({0});
        co_await Rest(0);
        FireWeapons({1});
        co_await Rest(1);
    }
};

class Enemy165 : public PairSequenceFlyer {
public:
    Enemy165() : PairSequenceFlyer(FlyIn::Between(2.5f, 6).TopSpeed(6, 8)) {}
};

class Enemy169 : public PairSequenceFlyer {
public:
    Enemy169() : PairSequenceFlyer(FlyIn::Between(2, 6).TopSpeed(5, 7)) {}
};

// Behaves just as Enemy169 does; the separate type gives templates another kind to name.
class Enemy170 : public Enemy169 {};

/// Its centre gun or its pair, at random.
class Enemy166 : public PathEnemy {
public:
    Enemy166()
        : PathEnemy({.flyIn = FlyIn::Rows(1, 5).TopSpeed(6, 8),
                     .arrival = {.scale = 0.8f, .faded = true},
                     .gate = {.maxHeight = 8.5f}}) {}

private:
    Routine ShotBehaviour() override {
        // The upper bound is never drawn, so this gives 0 or 1, at even odds.
        if (Random::Range(0, 2) == 0) {
            FireWeapons({0});
            co_await Rest(0);
        } else {
            FireWeapons({1, 2});
            // The pair fires as one, and weapon 1 alone sets how long it rests.
            co_await Rest(1);
        }
    }
};

/// Its two weapons in turn. It stands still on the screen while either fires.
class Enemy167 : public PathEnemy {
public:
    Enemy167()
        : PathEnemy(
              {.flyIn = FlyIn::Between(2, 6).TopSpeed(6, 8), .arrival = {.faded = true}, .gate = {.maxHeight = 8}}) {}

    // While the flag is off, the base's step along the path is left out altogether, which is what
    // holds the enemy in place.
    void OnMovePathRunning() override {
        if (_EnableMovePath) PathEnemy::OnMovePathRunning();
    }

private:
    void OnArmed() override {
        // Set here as well as in the initialiser, so that a shot which never finished cannot leave
        // the enemy standing still once it is armed again.
        _EnableMovePath = true;
        for (const int index : {0, 1}) {
            if (const Ref<MainPart> weapon = Weapon(index))
                weapon->onStartShootEvent.Add({this, [this] { _EnableMovePath = false; }});
        }
        // The other half of the pause: a weapon's start turns movement off, and the end of its
        // shot turns it on again. Both weapons need both handlers, as they take turns.
        WhenShotDone({0, 1}, {this, [this] { _EnableMovePath = true; }});
        IdleWhenShotDone({0, 1});
    }

    // Weapon 0 goes with "shoot2" and weapon 1 with "shoot3". Neither pose is ended here; the idle
    // handler from OnArmed does that when the shot is done.
    Routine ShotBehaviour() override {
        Animate("shoot2");
        FireWeapons({0});
        co_await Rest(0);
        Animate("shoot3");
        FireWeapons({1});
        co_await Rest(1);
    }

    bool _EnableMovePath = true;
};

class Enemy176 : public PathEnemy {
public:
    Enemy176()
        : PathEnemy({.flyIn = FlyIn::Between(3, 6).TopSpeed(6, 8),
                     .arrival = {.scale = 0.8f},
                     .gate = {.maxHeight = 8.7f},
                     .death = Death::Shakes}) {}

private:
    Routine ShotBehaviour() override {
        // The charge effect starts 0.2 seconds ahead of the shot, as a warning that it is coming.
        PlayPrefire({0});
        co_await WaitSeconds(0.2f);
        FireWeapons({0});
        co_await Rest(0);
    }
};

class Enemy177 : public PathEnemy {
public:
    Enemy177()
        : PathEnemy({.flyIn = FlyIn::Between(3, 6).TopSpeed(6, 8),
                     .arrival = {.scale = 0.9f},
                     .gate = {.maxHeight = 8.7f},
                     .death = Death::Shakes}) {}

private:
    // Both weapons fire together, so the end of weapon 0's shot stands for the pair, just as its
    // rest does in the routine.
    void OnArmed() override { IdleWhenShotDone({0}); }

    Routine ShotBehaviour() override {
        PlayPrefire({0, 1});
        co_await WaitSeconds(0.2f);
        Animate("shoot");
        FireWeapons({0, 1});
        co_await Rest(0);
    }
};

/// One of its weapons, drawn anew for each salvo.
class RandomWeaponFlyer : public PathEnemy {
protected:
    // The count is also the upper bound of the draw, which is never drawn itself: 3 means weapons
    // 0, 1 and 2.
    RandomWeaponFlyer(int weapons, const FlyerTraits& traits) : PathEnemy(traits), m_WeaponCount(weapons) {}

    // The hook for kinds that add a pose or a glow to the shot. The draw and the rest stay in
    // ShotBehaviour, so an override must fire the weapon it is given.
    virtual void FireDrawn(int weapon) { FireWeapons({weapon}); }
    int WeaponCount() const { return m_WeaponCount; }

private:
    Routine ShotBehaviour() override {
        const int weapon = Random::Range(0, m_WeaponCount);
        FireDrawn(weapon);
        // Rests on the weapon just drawn, so each weapon keeps its own pace. The draws are
        // independent, and the same weapon may come up twice in a row.
        co_await Rest(weapon);
    }

    int m_WeaponCount;
};

class Enemy180 : public RandomWeaponFlyer {
public:
    Enemy180()
        : RandomWeaponFlyer(3, {.flyIn = FlyIn::Between(4, 6).TopSpeed(6, 8),
                                .arrival = {.scale = 0.9f},
                                .gate = {.maxHeight = 8.5f},
                                .death = Death::Shakes}) {}
};

/// Faces the ship. Half of its salvos come from its pair, the others from its charged cannon or its last weapon.
class Enemy181 : public PathEnemy {
public:
    Enemy181()
        : PathEnemy({.flyIn = FlyIn::Between(3, 6).TopSpeed(6, 8),
                     .arrival = {.scale = 0.7f, .zooms = true},
                     .gate = {.maxHeight = 8.7f, .fullSize = true},
                     .death = Death::Shakes,
                     .facesShip = true}) {}

    void OnFirstFrame() override {
        PathEnemy::OnFirstFrame();
        // Only weapon 2 is ever charged, so only its glow has to be stopped.
        StopPrefireWhenShotDone({2});
    }

private:
    Routine ShotBehaviour() override {
        // Gives 0 to 3. Both 0 and 1 mean the pair, 2 the charged cannon and 3 the last weapon, so
        // the odds are 1/2, 1/4 and 1/4. It is drawn before the wait because the charge must
        // already know its weapon.
        const int weapon = Random::Range(0, 4);
        if (weapon == 2) PlayPrefire({2});
        // All the choices wait, charged or not, so the cannon comes no later than the others.
        co_await WaitSeconds(0.4f);
        if (weapon < 2) {
            FireWeapons({0, 1});
            co_await Rest(0);
        } else {
            FireWeapons({weapon});
            co_await Rest(weapon);
        }
    }
};

/// Faces the ship.
class Enemy182 : public RandomWeaponFlyer {
public:
    Enemy182()
        : RandomWeaponFlyer(3, {.flyIn = FlyIn::Between(3, 6).TopSpeed(6, 8),
                                .gate = {.maxHeight = 8},
                                .death = Death::Shakes,
                                .facesShip = true}) {}
};

/// Faces the ship, and charges its pair before it fires.
class Enemy201 : public PathEnemy {
public:
    Enemy201()
        : PathEnemy({.flyIn = FlyIn::Between(4, 6).TopSpeed(6, 8),
                     .gate = {.maxHeight = 8.5f},
                     .death = Death::Shakes,
                     .facesShip = true}) {}

    // Death may come during the charge or the shot, before the handler from OnArmed has run, so
    // the pose and the glow are ended here too.
    void OnStartDead() override {
        Relax();
        PathEnemy::OnStartDead();
    }

private:
    // Weapon 0 speaks for the pair: the end of its shot stops the glow of both.
    void OnArmed() override { WhenShotDone({0}, {this, &Enemy201::Relax}); }
    void Relax() {
        Animate("idle");
        StopPrefire({0, 1});
    }

    Routine ShotBehaviour() override {
        PlayPrefire({0, 1});
        co_await WaitSeconds(0.3f);
        Animate("shoot");
        FireWeapons({0, 1});
        co_await Rest(0);
    }
};

/// One of its two pairs, at random.
class Enemy202 : public PathEnemy {
public:
    Enemy202()
        : PathEnemy({.flyIn = FlyIn::Between(4.5f, 7.5f).TopSpeed(6, 8),
                     .gate = {.maxHeight = 8.5f},
                     .death = Death::Shakes}) {}

    // Death in mid-shot may come before the shot-done handler, which would leave the rig in
    // "shoot".
    void OnStartDead() override {
        Animate("idle");
        PathEnemy::OnStartDead();
    }

private:
    // Weapons 0 and 2 each lead a pair, so these two cover either choice of the routine.
    void OnArmed() override { IdleWhenShotDone({0, 2}); }

    Routine ShotBehaviour() override {
        // Gives 0 or 2, the first weapon of a pair. A draw of 1 makes it 2, so weapons 2 and 3
        // fire and weapon 2 sets the rest.
        const int first = 2 * Random::Range(0, 2);
        FireWeapons({first, first + 1});
        Animate("shoot");
        co_await Rest(first);
    }
};

class Enemy203 : public Enemy202 {};

/// A random-weapon flyer whose rig shows "shoot" until the shot is done.
class CapitalShip : public RandomWeaponFlyer {
public:
    // Relax is virtual, so a kind that adds effects to its shots has them ended at death as well.
    void OnStartDead() override {
        Relax();
        RandomWeaponFlyer::OnStartDead();
    }

protected:
    CapitalShip(int weapons, FlyIn flyIn)
        : RandomWeaponFlyer(weapons, {.flyIn = flyIn, .gate = {.maxHeight = 8.5f}, .death = Death::Shakes}) {}

    void OnArmed() override {
        // Any weapon may be drawn, so all of them need the handler. The call through the member
        // pointer still reaches a subclass's own Relax. An override of OnArmed must keep this
        // loop, or "shoot" is never ended after a shot.
        for (int weapon = 0; weapon < WeaponCount(); ++weapon) WhenShotDone({weapon}, {this, &CapitalShip::Relax});
    }
    void FireDrawn(int weapon) override {
        FireWeapons({weapon});
        Animate("shoot");
    }
    virtual void Relax() { Animate("idle"); }
};

class Enemy205 : public CapitalShip {
public:
    Enemy205() : CapitalShip(3, FlyIn::Between(5, 7.5f).TopSpeed(6, 8)) {}
};

/// Its weapons flare up as they fire.
class Enemy206 : public CapitalShip {
public:
    Enemy206() : CapitalShip(3, FlyIn::Between(5.5f, 7.8f).TopSpeed(7, 8)) {}

private:
    void FireDrawn(int weapon) override {
        PlayPrefire({weapon});
        CapitalShip::FireDrawn(weapon);
    }
    void Relax() override {
        // Relax is not told which weapon has finished, so it stops the glow of all three. The list
        // has to match the count of 3 given to the constructor.
        StopPrefire({0, 1, 2});
        CapitalShip::Relax();
    }
};

class Enemy207 : public CapitalShip {
public:
    // Draws from weapons 0 to 3; the handlers in OnArmed follow the count by themselves.
    Enemy207() : CapitalShip(4, FlyIn::Between(5, 7.5f).TopSpeed(6, 8)) {}
};

void RegisterLatePathFlyers(ComponentRegistry& registry) {
    // The shared bases are not listed: their constructors are protected, so they cannot be created
    // on their own.
    registry.Add<Enemy165, Enemy166, Enemy167, Enemy169, Enemy170, Enemy176, Enemy177, Enemy180>();
    registry.Add<Enemy181, Enemy182, Enemy201, Enemy202, Enemy203, Enemy205, Enemy206, Enemy207>();
}

}  // namespace q7
