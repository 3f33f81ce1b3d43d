/// The path flyers that hide behind a shield.
#include "core/framework/Utilss.h"
#include "enemies/PathEnemy.h"
#include "enemies/kinds/Kinds.h"
#include "enemies/weapons/EnemyWeapons.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace q7 {

/// Flies upside down and fires by the reload cycle. Its side guns only get a turn between the centre gun's shots.
class Enemy125 : public ShieldedPathEnemy {
public:
    Enemy125()
        : ShieldedPathEnemy({.flyIn = FlyIn::Between(2.5f, 6).TopSpeed(5, 7),
                             .gate = {.reloadCycle = true},
                             .death = Death::Shakes}) {}

    void Describe(Fields& fields) override {
        ShieldedPathEnemy::Describe(fields);
        fields("m_LeftGun", m_LeftGun);
        fields("m_RightGun", m_RightGun);
        fields("m_CenterGun", m_CenterGun);
    }

    void Battlecry() override {
        ShieldedPathEnemy::Battlecry();
        // Turned after the base's Battlecry, so that this rotation is the last one set.
        Self().SetLocalRotation(180);
    }

    // A ready centre gun fires alone. While its shot is still running nothing fires, and once the
    // shot is finished but the gun is not yet ready again, the base's Fire gets the turn. With no
    // centre gun, the base's Fire runs each time.
    void Fire() override {
        if (m_CenterGun && m_CenterGun->IsReadyToShoot()) {
            m_CenterGun->Fire();
        } else if (!m_CenterGun || m_CenterGun->IsFinishedShoot) {
            ShieldedPathEnemy::Fire();
        }
    }

private:
    void OnArmed() override {
        constexpr float kSideAngle = 30;
        if (!Require(m_LeftGun && m_RightGun && m_CenterGun, "one of its three guns")) return;
        // The side guns are fixed 30 degrees off straight down in opposite directions, which
        // leaves 60 degrees between them.
        m_LeftGun->SetFixedFireDirection(Utilss::RotateVector(kDown, kSideAngle));
        m_RightGun->SetFixedFireDirection(Utilss::RotateVector(kDown, -kSideAngle));
        // Added only after the check above, which is why OnCenterShotDone can use both side guns
        // without testing them.
        m_CenterGun->onShootDoneEvent.Add({this, &Enemy125::OnCenterShotDone});
    }

    void OnCenterShotDone() {
        Settle();
        // Reloading both side guns here ties their next turn to the end of the centre gun's shot.
        m_LeftGun->Reload();
        m_RightGun->Reload();
    }

    Ref<WeaponEnemy125> m_LeftGun;
    Ref<WeaponEnemy125> m_RightGun;
    Ref<WeaponEnemy125> m_CenterGun;
};

/// One of its two pairs, at random, glowing while it fires.
class Enemy128 : public ShieldedPathEnemy {
public:
    Enemy128()
        : ShieldedPathEnemy(
              {.flyIn = FlyIn::Between(2.5f, 6).TopSpeed(5, 7), .gate = {.maxHeight = 8}, .death = Death::Shakes}) {}

private:
    void OnArmed() override {
        RefreshInterval(0);
        IdleWhenShotDone({0});
        // Either pair may have been lit, so all four weapons get the handler.
        StopPrefireWhenShotDone({0, 1, 2, 3});
    }

    Routine ShotBehaviour() override {
        // Gives 0 or 2: the volley is weapons 0 and 1, or weapons 2 and 3, and its first weapon
        // sets the rest.
        const int first = 2 * Random::Range(0, 2);
        FireWeapons({first, first + 1});
        PlayPrefire({first, first + 1});
        co_await Rest(first);
    }
};

/// Its pair, then weapon 2 or 3 in turn, at its template's pace. The first round starts with its entrance, wherever
/// that is.
class Enemy129 : public ShieldedPathEnemy {
public:
    Enemy129()
        : ShieldedPathEnemy(
              {.flyIn = FlyIn::Rows(3, 5).TopSpeed(5, 7), .gate = {.readyToShoot = true}, .death = Death::Shakes}) {}

    void Describe(Fields& fields) override {
        ShieldedPathEnemy::Describe(fields);
        fields("_TimeAttack1", _TimeAttack1);
        fields("_TimeAttack2", _TimeAttack2);
        fields("_TimeAttack3", _TimeAttack3);
        fields("_FireRate", _FireRate);
    }

    void Battlecry() override {
        ShieldedPathEnemy::Battlecry();
        // The opening wait of the routine still holds the first volley back for a second.
        StartShot();
    }

private:
    void OnArmed() override { IdleWhenShotDone({0}); }

    // Runs on plain waits instead of the weapons' rests, so the fields below set its pace. With
    // their defaults the pair fires at 1 second and weapon 2 at 5, and the round ends at 10; the
    // next has the pair at 11 and weapon 3 at 15.
    Routine ShotBehaviour() override {
        co_await WaitSeconds(1);
        Animate("shoot");
        FireWeapons({0, 1});
        co_await WaitSeconds(_TimeAttack1);
        FireWeapons({2 + _index});
        // Picked before the index flips, as the rest belongs to the weapon that has just fired.
        const float rest = _index == 0 ? _TimeAttack2 : _TimeAttack3;
        _index = 1 - _index;
        co_await WaitSeconds(rest + _FireRate);
    }

    // Seconds after the pair; the next two follow weapon 2 and weapon 3.
    float _TimeAttack1 = 4;
    float _TimeAttack2 = 4;
    float _TimeAttack3 = 4;
    /// Extra seconds after the second volley.
    float _FireRate = 1;
    // Which of weapons 2 and 3 comes next, as 0 or 1. Nothing in this class sets it back, so the
    // turns carry on from one round to the next.
    int _index = 0;
};

void RegisterShieldedFlyers(ComponentRegistry& registry) {
    registry.Add<Enemy125, Enemy128, Enemy129>();
}

}  // namespace q7
