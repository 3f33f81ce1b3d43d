/// Emplacements. They stay where they were put while the camera scrolls over them; only Enemy155 moves.
#include "combat/beams/SPLaser.h"
#include "core/audio/SoundManager.h"
#include "core/entities/AIController.h"
#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "enemies/PathEnemy.h"
#include "enemies/kinds/Kinds.h"
#include "enemies/weapons/EnemyWeapons.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Path.h"

namespace q7 {
namespace {

/// Blends two turns about the view axis as their quaternions would be blended, straight and then normalised. Across a
/// wide gap this turns more slowly than an even blend of the angles, and it catches up as the gap closes.
float BlendTurnLinearly(float from, float to, float t) {
    t = Clamp01(t);
    const float fromHalf = from * kDegToRad / 2;
    const float toHalf = to * kDegToRad / 2;
    float toW = std::cos(toHalf);
    float toZ = std::sin(toHalf);
    const float fromW = std::cos(fromHalf);
    const float fromZ = std::sin(fromHalf);
    // The shorter way round.
    if (fromW * toW + fromZ * toZ < 0) {
        toW = -toW;
        toZ = -toZ;
    }
    const float w = fromW + (toW - fromW) * t;
    const float z = fromZ + (toZ - fromZ) * t;
    return WrapAngle(kRadToDeg * (2 * std::atan2(z, w)));
}

}  // namespace

// Turrets that fire by their weapons' reload cycle.

/// Spins its guns, which fire wherever they point.
class Enemy106 : public RosterEnemy {
public:
    Enemy106() : RosterEnemy(EnemyType::TOWER, Death::Shakes) {}

    void Describe(Fields& fields) override {
        RosterEnemy::Describe(fields);
        fields("m_RotationSpeed", m_RotationSpeed);
    }

    void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) override {
        RosterEnemy::InitSpecification(maxHp, damage, speed, maxSpeed, acceleration, level);
        for (const Ref<MainPart>& part : m_MainParts) part->GetGunSprite()->SetLocalRotation(0);
    }

    void OnRunning() override {
        RosterEnemy::OnRunning();
        for (const Ref<MainPart>& part : m_MainParts) part->GetGunSprite()->Rotate(m_RotationSpeed * Time::Delta());
    }

    void Fire() override {
        for (const Ref<MainPart>& part : m_MainParts) {
            if (IsAI && part->IsReadyToShoot()) part->Fire();
        }
    }

    /// A bigger blast than the others'. It tells neither its spawner nor the win check.
    void OnStartDead() override {
        const Ref<GameManager> game = GameManager::Instance();
        game->AddScoresByHP(m_MaxHp);
        CountKill();
        SoundManager::Instance()->PlayExplosionFx(3);
        game->PutEffect("Explosion_9", Position());
        OnDrop();
        ReturnToPool();
        ShakeCamera();
    }

private:
    /// Degrees a second, counter-clockwise.
    float m_RotationSpeed = 45;
};

/// Its image, drawn facing up, tracks the ship.
class Enemy118 : public RosterEnemy {
public:
    Enemy118() : RosterEnemy(EnemyType::TOWER, Death::Shakes) {}

    void OnRunning() override {
        RosterEnemy::OnRunning();
        if (!m_Image) return;
        AimAtShip(m_Image);
        m_Image->Self().Rotate(180);
    }
};

class Enemy124 : public Enemy118 {};

/// Its mount tracks the ship between shots.
class Enemy126 : public RosterEnemy {
public:
    Enemy126() : RosterEnemy(EnemyType::TOWER, Death::Shakes) {}

    void Describe(Fields& fields) override {
        RosterEnemy::Describe(fields);
        fields("_WeaponTower2", _WeaponTower2);
        fields("_GunShotParent", _GunShotParent);
    }

    void Battlecry() override { Require(_WeaponTower2 && _GunShotParent, "_WeaponTower2 or _GunShotParent"); }

    void OnRunning() override {
        RosterEnemy::OnRunning();
        if (_WeaponTower2 && _WeaponTower2->IsFinishedShoot) TurnToShip(_GunShotParent, 6);
    }

private:
    Ref<WeaponTower2> _WeaponTower2;
    Ref<SceneObject> _GunShotParent;
};

class Enemy133 : public RosterEnemy {
public:
    Enemy133() : RosterEnemy(EnemyType::TOWER, Death::Quiet) {}
};

class Enemy134 : public Enemy133 {};

// Turrets that fire by a routine.

/// Flies one of its paths once, laid out on the screen as it spawns, and stays at the end.
class Enemy155 : public RoutineEnemy {
public:
    Enemy155() : RoutineEnemy(EnemyType::TOWER, Death::Quiet, {.inRange = true}) {}

    void Describe(Fields& fields) override {
        RoutineEnemy::Describe(fields);
        fields("paths", paths);
        fields("_MainGun", _MainGun);
    }

    void Battlecry() override {
        Require(static_cast<bool>(_MainGun), "_MainGun");
        TakeRandomPath(*this, paths, true);
        ChangeState(CharacterMovePathState::Instance());
    }

    void OnRunning() override {
        RoutineEnemy::OnRunning();
        AimAtShip(_MainGun, m_Image);
    }

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(0);
        FireWeapons({0, 1});
        co_await Rest(0);
    }

    std::vector<Ref<Path>> paths;
    Ref<SceneObject> _MainGun;
};

class Enemy161 : public RoutineEnemy {
public:
    Enemy161() : RoutineEnemy(EnemyType::TOWER, Death::Quiet, {.maxHeight = 8.5f}) {}

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(0);
        FireWeapons({0});
        co_await Rest(0);
    }
};

class Enemy178 : public RoutineEnemy {
public:
    Enemy178() : RoutineEnemy(EnemyType::TOWER, Death::Quiet, {.maxHeight = 9}) {}

private:
    Routine ShotBehaviour() override {
        co_await WaitSeconds(0);
        FireWeapons({0, 1, 2, 3});
        co_await Rest(0);
    }
};

/// A routine turret whose gun tracks the ship.
class TurretEnemy : public RoutineEnemy {
public:
    void Describe(Fields& fields) override {
        RoutineEnemy::Describe(fields);
        fields("_Gun", _Gun);
    }

    void Battlecry() override { Require(static_cast<bool>(_Gun), "_Gun"); }

    void OnRunning() override {
        RoutineEnemy::OnRunning();
        OnFacingGunToPlayer();
    }
    void OnFacingGunToPlayer() override { AimAtShip(_Gun); }

protected:
    static constexpr float kChargeSeconds = 0.3f;

    explicit TurretEnemy(float maxHeight) : RoutineEnemy(EnemyType::TOWER, Death::Shakes, {.maxHeight = maxHeight}) {}

    Ref<SceneObject> _Gun;
};

class Enemy185 : public TurretEnemy {
public:
    Enemy185() : TurretEnemy(9) {}

    void OnFirstFrame() override {
        TurretEnemy::OnFirstFrame();
        StopPrefireWhenShotDone({0});
    }

private:
    Routine ShotBehaviour() override {
        PlayPrefire({0});
        co_await WaitSeconds(kChargeSeconds);
        FireWeapons({0});
        co_await Rest(0);
    }
};

class Enemy186 : public TurretEnemy {
public:
    Enemy186() : TurretEnemy(9) {}

private:
    Routine ShotBehaviour() override {
        FireWeapons({0, 1});
        co_await Rest(0);
    }
};

class Enemy204 : public TurretEnemy {
public:
    Enemy204() : TurretEnemy(8.7f) {}

    void OnStartDead() override {
        TurretEnemy::OnStartDead();
        Relax();
    }

private:
    void OnArmed() override { WhenShotDone({0}, {this, &Enemy204::Relax}); }
    void Relax() { StopPrefire({0, 1}); }

    Routine ShotBehaviour() override {
        PlayPrefire({0, 1});
        co_await WaitSeconds(kChargeSeconds);
        FireWeapons({0, 1});
        co_await Rest(0);
    }
};

/// Charges and fires one of its weapons, drawn anew each time, from an animated gun.
class FortressTurret : public TurretEnemy {
public:
    void Describe(Fields& fields) override {
        TurretEnemy::Describe(fields);
        fields("_GunAnim", _GunAnim);
    }

    void OnStartDead() override {
        TurretEnemy::OnStartDead();
        Relax();
    }

protected:
    explicit FortressTurret(int weapons) : TurretEnemy(10), m_WeaponCount(weapons) {}

private:
    void OnArmed() override {
        for (int weapon = 0; weapon < m_WeaponCount; ++weapon) WhenShotDone({weapon}, {this, &FortressTurret::Relax});
    }

    void Relax() {
        StopPrefire({0, 1});
        if (_GunAnim) _GunAnim->Play("idle", true);
    }

    Routine ShotBehaviour() override {
        const int weapon = Random::Range(0, m_WeaponCount);
        PlayPrefire({weapon});
        co_await WaitSeconds(kChargeSeconds);
        if (_GunAnim) _GunAnim->Play("shoot", true);
        FireWeapons({weapon});
        co_await Rest(weapon);
    }

    Ref<Skeleton> _GunAnim;
    int m_WeaponCount;
};

class Enemy208 : public FortressTurret {
public:
    Enemy208() : FortressTurret(2) {}
};

/// Its third weapon is a beam, so its gun turns slowly enough to be outrun.
class Enemy209 : public FortressTurret {
public:
    Enemy209() : FortressTurret(3) {}

    void OnFacingGunToPlayer() override {
        constexpr float kTurnRate = 1.8f;
        if (!_Gun) return;
        const Vec3 from = _Gun->Position();
        m_Direction = Normalized({Vec2(AIController::GetPlayerPosition() - from), 0});
        _Gun->SetRotation(BlendTurnLinearly(_Gun->Rotation(), AngleToShip(from), kTurnRate * Time::Delta()));
    }

    void Reset() override {
        FortressTurret::Reset();
        const Ref<MainPart> weapon = Weapon(2);
        const Ref<SPLaser> laser = weapon ? weapon->m_ShootPattern.As<SPLaser>() : nullptr;
        if (Require(static_cast<bool>(laser), "an SPLaser on weapon 2")) laser->StopAll();
    }
};

void RegisterTurrets(ComponentRegistry& registry) {
    registry.Add<Enemy106, Enemy118, Enemy124, Enemy126, Enemy133, Enemy134>();
    registry.Add<Enemy155, Enemy161, Enemy178, Enemy185, Enemy186, Enemy204, Enemy208, Enemy209>();
}

}  // namespace q7
