/// Four kinds that each move and fire in a way of their own.
#include "combat/weapons/MainPart.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "enemies/FlyInEnemy.h"
#include "enemies/kinds/Kinds.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace q7 {

/// Always flies in, then hovers with its nose to the ship, and alternates its glowing pair with its centre gun.
class Enemy116 : public FlyInEnemy {
public:
    Enemy116()
        : FlyInEnemy({.flyIn = FlyIn::Rows(3, 6).TopSpeed(5, 7), .gate = {.maxHeight = 8.5f}, .death = Death::Shakes}) {
    }

    void Battlecry() override {
        _type = 1;
        IsFollowCamera = true;
        ChangeState(CharacterAppearState::Instance());
    }

    void OnRunning() override {
        FlyInEnemy::OnRunning();
        TurnToShip(m_Image, 5);
    }

private:
    /// Its own step of the fly-in only gives back its speeds: the common step puts it to hovering, on the next frame
    /// if its own step was the one that arrived.
    void Settle() override {}

    void OnArmed() override {
        IdleWhenShotDone({0, 1, 2});
        StopPrefireWhenShotDone({0, 1});
    }

    Routine ShotBehaviour() override {
        _type = 1 - _type;
        Animate("shoot");
        if (_type == 0) {
            FireWeapons({0, 1});
            PlayPrefire({0, 1});
            co_await Rest(0);
        } else {
            FireWeapons({2});
            co_await Rest(2);
        }
    }

    int _type = 1;
};

/// Holds its place on the screen, upside down, and fires its two pairs in turn, straight down. Its timer runs only
/// while it may fire, and carries over into its next life.
class Enemy122 : public RoutineEnemy {
public:
    Enemy122() : RoutineEnemy(EnemyType::MEDIUM, Death::Shakes, {}) {}

    void Battlecry() override {
        IsFollowCamera = true;
        Self().SetLocalRotation(180);
        ChangeState(CharacterWaitState::Instance());
    }

    void OnWeaponRunning() override {
        if (IsHoldingFire || !IsReadyToShoot()) return;
        if (_timeCur == 0) Fire();
        _timeCur += Time::Delta();
        if (_timeCur < Interval(FirstOfPair())) return;
        _timeCur = 0;
        _m_CurrentShootIndex = 1 - _m_CurrentShootIndex;
    }

    void Fire() override { FireWeapons({FirstOfPair(), FirstOfPair() + 1}); }

private:
    void OnArmed() override {
        for (const Ref<MainPart>& part : m_MainParts) part->SetFireDirection(kDown);
    }
    int FirstOfPair() const { return 2 * _m_CurrentShootIndex; }

    float _timeCur = 3;
    int _m_CurrentShootIndex = 0;
};

/// Flies in to a fixed point, then drifts between the corners of a box.
class Enemy136 : public RoutineEnemy {
public:
    Enemy136() : RoutineEnemy(EnemyType::MEDIUM, Death::Quiet, {.readyToShoot = true}) {}

    void Describe(Fields& fields) override {
        RoutineEnemy::Describe(fields);
        fields("_FireRate", _FireRate);
    }

    void Battlecry() override {
        ChangeState(CharacterAppearState::Instance());
        IsFollowCamera = true;
    }

    void OnStartAppear() override {
        RoutineEnemy::OnStartAppear();
        m_AppearingOffsetPos = {0, 6.2f, 0};
    }

    void OnAppearing() override {
        if (!StepTowards(GameManager::CameraPosition() + m_AppearingOffsetPos)) return;
        IsHoldingFire = false;
        OnSetupHoziontalMove(-3.3f, 3.3f, 4, 6);
    }

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(1);
        FireWeapons({0, 1});
        co_await Rest(0);
        FireWeapons({2});
        co_await Rest(2, _FireRate);
    }

    /// Extra seconds after the last volley.
    float _FireRate = 2;
};

/// A small ground gun. It runs no states: it only turns, fires, and is removed once it is left behind.
class Enemy137 : public RoutineEnemy {
public:
    Enemy137() : RoutineEnemy(EnemyType::SMALL, Death::Quiet, {}) {}

    void Describe(Fields& fields) override {
        RoutineEnemy::Describe(fields);
        fields("_FireRate", _FireRate);
        fields("_body", _body);
        fields("_TopAnimation", _TopAnimation);
    }

    void OnFrame() override {
        if (GameManager::Instance()->IsPause) return;
        if (IsLeftBehind()) {
            Execute();
        } else if (IsShipInRange()) {
            StartShot();
            TurnToShip(_body, 2);
        }
    }

private:
    void OnArmed() override {
        Self().SetLocalScale({0.5f, 0.5f, 1});
        const Ref<MainPart> weapon = Weapon(0);
        if (!weapon || !Require(_body && _TopAnimation, "_body or _TopAnimation")) return;
        weapon->onStartShootEvent.Add({this, [this] { _TopAnimation->Play("shoot", true); }});
        weapon->onShootDoneEvent.Add({this, [this] { _TopAnimation->Play("move", true); }});
    }

    Routine ShotBehaviour() override {
        co_await WaitSeconds(1);
        FireWeapons({0, 1});
        co_await Rest(0, _FireRate);
    }

    /// Extra seconds after a volley.
    float _FireRate = 2;
    Ref<SceneObject> _body;
    Ref<Skeleton> _TopAnimation;
};

void RegisterGunships(ComponentRegistry& registry) {
    registry.Add<Enemy116, Enemy122, Enemy136, Enemy137>();
}

}  // namespace q7
