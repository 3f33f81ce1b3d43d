/// An empty level with an idle ship that nothing can kill, for watching enemies one at a time.
#pragma once

#include <string>

#include "battle/spawners/EnemyOrder.h"
#include "battle/spawners/Spawner.h"
#include "combat/bullets/Bullet.h"
#include "combat/ship/Fighter.h"
#include "combat/weapons/MainPart.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "enemies/Enemy119.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace q7 {

class Arena : public GameTest {
protected:
    static constexpr int kShipHp = 100000;

    void SetUp() override {
        GameTest::SetUp();
        Boot();
        // A test that needs another level calls Enter again, which repeats the clearing and
        // disarming below for it.
        Enter("level 1");
    }

    void Enter(const std::string& command) {
        Play(command + "\nwait 1");
        // With the spawners off, an enemy exists only if a test asks for one, so counts such as
        // RegisteredEnemies can be compared with exact numbers.
        for (const Ref<Spawner>& spawner : Scenes::FindComponents<Spawner>()) spawner->SetActive(false);
        Game().SetActiveWinDetectingCollider(false);
        for (const int id : {111, 112, 120, 126}) Game().InitBulletByEnemyID(id, 1);
        Wait(2);
        Ship().StopFire();
        // All three are set to the same number, so the ship is at full health and a test can
        // compare its HP with kShipHp directly.
        Ship().m_HP = Ship().m_MaxHp = Ship().m_BaseMaxHp = kShipHp;
        // Its item catcher too: a pick-up would set it firing again.
        for (const Ref<Collider>& collider : Ship().Self().GetComponentsInChildren<Collider>(true))
            collider->SetEnabled(false);
        Wait(2);
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static Fighter& Ship() { return *Game().GetFighter(); }
    static int RegisteredEnemies() { return IngameEntityManager::Instance()->Count(IngameType::ENEMY); }
    // The offset is taken from where the camera is at the moment of the call, so a point computed
    // earlier does not follow a scrolling camera.
    static Vec3 OnScreen(float x, float y) { return GameManager::CameraPosition() + Vec3(x, y, 0); }
    static void StopScrolling() { Game().m_CameraController->m_Speed = 0; }

    // Ids up to 100 share one template, 101, 102, 104 and 105 share another, and from 106 on each
    // id has its own: 133 gives "Enemy133".
    static std::string TemplateOf(int id) {
        if (id <= 100) return "EnemyMini";
        if (id == 103) return "Meteorite";
        return id <= 105 ? "EnemySaw" : "Enemy" + std::to_string(id);
    }

    /// As a once-spawner does it, at a height above the camera.
    static Ref<Enemy> Spawn(int id, float height = 11, int level = 1, float x = 1) {
        const Ref<Enemy> enemy =
            SpawnEnemy({.pool = TemplateOf(id), .id = id, .level = level, .position = OnScreen(x, height)}).As<Enemy>();
        enemy->Battlecry();
        enemy->IsInSideCamera = Game().CheckInsideCamera(enemy);
        // The fence spans two points, so it gets a pair four units apart at its own height.
        if (const Ref<Enemy119> fence = enemy.As<Enemy119>())
            fence->SetHeadPoints(OnScreen(-2, height), OnScreen(2, height));
        return enemy;
    }

    static std::vector<Ref<Bullet>> EnemyBullets() {
        std::vector<Ref<Bullet>> bullets = Scenes::FindComponents<Bullet>();
        // Shots aimed at something other than the main fighter are dropped, so the ship's own do
        // not count as an attack.
        std::erase_if(bullets,
                      [](const Ref<Bullet>& bullet) { return bullet->GetTargetType() != IngameType::MAIN_FIGHTER; });
        return bullets;
    }

    static void ClearBullets() {
        // EnemyBullets hands back its own list, so destroying a bullet does not disturb the loop.
        for (const Ref<Bullet>& bullet : EnemyBullets()) bullet->Destroy();
    }

    // True as soon as the condition holds, false when the time runs out; a condition that returns
    // false throughout makes it a timed wait that samples as it goes.
    bool Within(float seconds, const std::function<bool()>& condition) { return WaitUntil(condition, seconds); }
};

}  // namespace q7
