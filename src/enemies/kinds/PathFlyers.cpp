/// The path flyers of the early and middle worlds.
#include "combat/weapons/MainPart.h"
#include "core/entities/AIController.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "core/framework/Utilss.h"
#include "enemies/PathEnemy.h"
#include "enemies/kinds/Kinds.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

bool IsNormalDifficulty() {
    return GameManager::Instance()->GetCurrentGameMode() == GameMode::NORMAL;
}

}  // namespace

/// Its nose gun, or its two wing guns. The campaign's first difficulty spares the player the wing guns.
class Enemy107 : public PathEnemy {
public:
    Enemy107()
        : PathEnemy({.flyIn = FlyIn::Rows(3, 5).TopSpeed(5, 7),
                     .arrival = kZoomIn,
                     .gate = {.maxHeight = 8.5f, .fullSize = true},
                     .death = Death::Shakes}) {}

private:
    Routine ShotBehaviour() override {
        const bool isGentle =
            GameManager::Instance()->GetCurrentPlayMode() == PlayMode::PM_CAMPAIGN && IsNormalDifficulty();
        if (isGentle || Random::Range(0, 2) == 0) {
            FireWeapons({0});
            co_await Rest(0);
        } else {
            FireWeapons({1, 2});
            co_await Rest(1);
        }
    }
};

/// Two guns in turn, on a timer that nothing holds back: not its entrance, nor being off screen.
class Enemy108 : public PathEnemy {
public:
    Enemy108() : PathEnemy({.flyIn = FlyIn::Rows(2, 5).TopSpeed(5, 8), .arrival = kZoomIn, .death = Death::Shakes}) {}

    void OnWeaponRunning() override {
        m_CurrentSelfLoadTime -= Time::Delta();
        if (m_CurrentSelfLoadTime > 0) return;
        Fire();
        m_CurrentSelfLoadTime = m_SelfLoadTime;
    }

    void Fire() override {
        if (m_MainParts.empty() || !IsAI) return;
        if (const Ref<MainPart> gun = Weapon(m_CurrentShootIndex)) {
            gun->SetFireDirection(GetFireDirection());
            gun->Fire();
        }
        m_CurrentShootIndex = 1 - m_CurrentShootIndex;
    }

private:
    void OnArmed() override {
        if (const Ref<MainPart> gun = Weapon(0)) m_SelfLoadTime = m_CurrentSelfLoadTime = gun->GetReloadTime();
    }

    int m_CurrentShootIndex = 0;
    float m_SelfLoadTime = 0;
    float m_CurrentSelfLoadTime = 0;
};

/// Fires by its weapons' reload cycle.
class Enemy109 : public PathEnemy {
public:
    Enemy109()
        : PathEnemy({.flyIn = FlyIn::Rows(3, 5).TopSpeed(5, 8),
                     .arrival = kZoomIn,
                     .gate = {.reloadCycle = true},
                     .death = Death::Shakes}) {}
};

/// Flies upside down. Its two volleys alternate, from one life into the next.
class Enemy110 : public PathEnemy {
public:
    Enemy110()
        : PathEnemy({.flyIn = FlyIn::Rows(3, 5).TopSpeed(6, 8),
                     .arrival = kZoomIn,
                     .gate = {.maxHeight = 8.5f, .fullSize = true},
                     .death = Death::Shakes}) {}

    void Battlecry() override {
        PathEnemy::Battlecry();
        Self().SetLocalRotation(180);
    }

private:
    Routine ShotBehaviour() override {
        _type = 1 - _type;
        if (_type == 0) {
            FireWeapons({0});
            co_await Rest(0);
        } else {
            FireWeapons({1, 2});
            co_await Rest(1);
        }
    }

    int _type = 1;
};

/// Its centre gun, after a charged pair on the higher difficulties. It fires from anywhere.
class Enemy112 : public PathEnemy {
public:
    Enemy112() : PathEnemy({.flyIn = FlyIn::Between(2.5f, 6).TopSpeed(5, 7), .death = Death::Shakes}) {}

private:
    Routine ShotBehaviour() override {
        if (!IsNormalDifficulty()) {
            PlayPrefire({0, 1});
            co_await WaitSeconds(0.4f);
            FireWeapons({0, 1});
            co_await Rest(0);
        }
        FireWeapons({2});
        co_await Rest(2);
    }
};

/// Turns over as it makes the plain entrance of any character, and fires by its weapons' reload cycle.
class Enemy117 : public PathEnemy {
public:
    Enemy117() : PathEnemy({.flyIn = {.plain = true}, .gate = {.reloadCycle = true}, .death = Death::Shakes}) {}

    void Battlecry() override {
        m_RotateSpeed = 120;
        IsFollowCamera = true;
        ChoosePath();
        ChangeState(CharacterAppearState::Instance());
        RotateSameTime(180);
    }

    void Fire() override {
        PathEnemy::Fire();
        Animate("shoot");
    }
};

/// A pair that glows while it fires, or its centre gun.
class Enemy120 : public PathEnemy {
public:
    Enemy120()
        : PathEnemy(
              {.flyIn = FlyIn::Between(2.5f, 6).TopSpeed(5, 7), .gate = {.maxHeight = 9}, .death = Death::Shakes}) {}

private:
    void OnArmed() override { StopPrefireWhenShotDone({0, 1, 2}); }

    Routine ShotBehaviour() override {
        if (Random::Range(0, 2) == 0) {
            FireWeapons({0, 1});
            PlayPrefire({0, 1});
            co_await Rest(0);
        } else {
            PlayPrefire({2});
            FireWeapons({2});
            co_await Rest(2);
        }
    }
};

/// Three volleys in a row, even while it is still too far off to be hit.
class Enemy135 : public PathEnemy {
public:
    Enemy135()
        : PathEnemy({.flyIn = FlyIn::Between(2.5f, 6).TopSpeed(5, 7), .arrival = kZoomIn, .gate = {.inRange = true}}) {}

    void Describe(Fields& fields) override {
        PathEnemy::Describe(fields);
        fields("_FireRate", _FireRate);
    }

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(1);
        FireWeapons({0, 1});
        co_await Rest(0);
        FireWeapons({2});
        co_await Rest(2);
        FireWeapons({3, 4});
        co_await Rest(3, _FireRate);
    }

    /// Extra seconds after the last volley.
    float _FireRate = 2;
};

class Enemy143 : public PathEnemy {
public:
    Enemy143()
        : PathEnemy(
              {.flyIn = FlyIn::Rows(2, 5).TopSpeed(5, 7), .gate = {.readyToShoot = true}, .death = Death::Shakes}) {}

private:
    void OnArmed() override {
        RefreshInterval(0);
        IdleWhenShotDone({0}, "idle2");
    }

    Routine ShotBehaviour() override {
        co_await WaitSeconds(0.5f);
        FireWeapons({0});
        co_await Rest(0);
    }
};

/// Both weapons at once. The camera carries it along only in its object's first life.
class Enemy150 : public PathEnemy {
public:
    Enemy150() : PathEnemy({.flyIn = FlyIn::Rows(3, 5).TopSpeed(5, 8), .gate = {.inRange = true}}) {}

    void Battlecry() override {
        ChoosePath();
        ChooseEntrance();
    }

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(0);
        FireWeapons({0, 1});
        co_await Rest(0);
    }
};

class Enemy152 : public PathEnemy {
public:
    Enemy152()
        : PathEnemy({.flyIn = FlyIn::Rows(2, 5).TopSpeed(5, 7),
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

/// A rig that shows "shoot" for as long as weapon 0 fires, and keeps the pace of its present level.
class AnimatedFlyer : public PathEnemy {
protected:
    using PathEnemy::PathEnemy;

    void OnArmed() override {
        RefreshInterval(0);
        IdleWhenShotDone({0});
    }
};

class Enemy156 : public AnimatedFlyer {
public:
    Enemy156()
        : AnimatedFlyer({.flyIn = FlyIn::Between(2.5f, 6).TopSpeed(5, 7),
                         .arrival = {.scale = 0.5f, .zooms = true},
                         .gate = {.inRange = true, .fullSize = true}}) {}

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(1);
        Animate("shoot");
        FireWeapons({0, 1});
        co_await Rest(0);
    }
};

class Enemy157 : public AnimatedFlyer {
public:
    Enemy157() : AnimatedFlyer({.flyIn = FlyIn::Rows(3, 5).TopSpeed(5, 8), .gate = {.inRange = true}}) {}

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(0.5f);
        Animate("shoot");
        FireWeapons({0});
        co_await Rest(0);
    }
};

/// Faces the ship once it is on its path, and dashes off when it leaves.
class Enemy158 : public AnimatedFlyer {
public:
    Enemy158() : AnimatedFlyer({.flyIn = FlyIn::Between(2.5f, 6).TopSpeed(5, 7), .gate = {.maxHeight = 8}}) {}

    void OnRunning() override {
        AnimatedFlyer::OnRunning();
        if (_IsRotate) OnFacingGunToPlayer();
    }

    void OnStartMoveOut() override {
        AnimatedFlyer::OnStartMoveOut();
        _IsRotate = false;
        SuspendShots();
        m_MaxSpeed = 15;
        m_Speed *= 1.5f;
        // Turned about the world's origin: all that matters is that the point lies off screen.
        const float angle = Utilss::AngleBetweenVectors(AIController::GetPlayerPosition() - Position(), kUp);
        m_OutPosition = Utilss::RotateVector(Position() + kUp * 20.0f, -angle);
    }

private:
    void Settle() override {
        _IsRotate = true;
        AnimatedFlyer::Settle();
    }

    Routine ShotBehaviour() override {
        co_await WaitSeconds(Random::Range(0.0f, 0.3f));
        Animate("shoot");
        FireWeapons({0});
        co_await Rest(0);
    }

    /// Only leaving clears it, so it can outlast a life.
    bool _IsRotate = false;
};

void RegisterPathFlyers(ComponentRegistry& registry) {
    registry.Add<Enemy107, Enemy108, Enemy109, Enemy110, Enemy112, Enemy117, Enemy120>();
    registry.Add<Enemy135, Enemy143, Enemy150, Enemy152, Enemy156, Enemy157, Enemy158>();
}

}  // namespace q7
