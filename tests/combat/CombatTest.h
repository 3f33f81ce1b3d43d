/// The real ship in an empty level whose camera stands still, and targets to shoot at.
#pragma once

#include <gmock/gmock.h>

#include "battle/spawners/MapGroup.h"
#include "combat/bullets/Bullet.h"
#include "combat/ship/Fighter.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace q7 {

/// An enemy that notes its hits and never dies, though it may be made to count as dead.
class Target : public Character {
public:
    void OnHit(int damage, Vec3 /*position*/) override { hits.push_back(damage); }
    bool IsDead() const override { return isDead; }

    std::vector<int> hits;
    bool isDead = false;
};

class CombatTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        Play("menu");
    }

    void Launch(int main = 1, int sub = 1, int core = 1, int level = 1) {
        Play(fmt::format("loadout {} {} {} {}\nlevel 1", main, sub, core, level));
        Game().m_CameraController->m_Speed = 0;
        Game().isImmortal = false;
        for (const Ref<SceneObject>& spawner : Game().m_MapGroup->Self().Children()) spawner->SetActive(false);
        Wait(0.3f);
    }

    /// Holds the ship's and the wingmen's fire, and removes what is in flight.
    static void CeaseFire() {
        Ship().StopFire();
        Ship().Show(false);
        Ship().Show(true);
        ClearBullets();
    }

    static void ClearBullets() {
        for (const Ref<Bullet>& bullet : Bullets()) bullet->Destroy();
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static Fighter& Ship() { return *Game().GetFighter(); }
    static Vec3 Center() { return GameManager::CameraPosition(); }
    static std::vector<Ref<Bullet>> Bullets() { return Scenes::FindComponents<Bullet>(); }

    static Ref<Target> AddTarget(Vec3 position, float radius = 0.5f) {
        const Ref<SceneObject> object = SceneObject::Create("Target");
        object->SetTag("Enemy");
        object->SetLayer(9);
        object->SetPosition(position);
        object->AddComponent<CircleCollider>()->radius = radius;
        const Ref<Target> target = object->AddComponent<Target>();
        target->m_IngameType = IngameType::ENEMY;
        target->m_HP = target->m_MaxHp = 100;
        target->IsInSideCamera = true;
        target->RegisterInScene();
        return target;
    }

    static Ref<Bullet> AddBullet(const std::string& pool, Vec3 position, IngameType victim, float speed = 10) {
        const Ref<Bullet> bullet = Bullet::Take(pool, position);
        bullet->InitBullet(100, speed, speed, 0, 0, BulletType::STRAIGHT, victim, "", 0, 0);
        return bullet;
    }
};

}  // namespace q7
