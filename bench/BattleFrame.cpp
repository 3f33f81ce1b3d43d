/// One whole frame of the real game, without drawing, with a sky full of bullets that keep ending and being replaced.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "battle/spawners/EnemyOrder.h"
#include "battle/spawners/MapGroup.h"
#include "combat/bullets/Bullet.h"
#include "combat/ship/Fighter.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "engine/platform/Fakes.h"
#include "playtest/Playtest.h"
#include "services/ads/AdsAll.h"

namespace {

size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, size_t /*size*/) noexcept {
    std::free(block);
}

namespace q7 {
namespace {

constexpr int kEnemies = 60;
constexpr int kWarmFrames = 900;

/// Keeps a number of bullets in flight: one in four is the player's and flies up at the enemies, the rest rain down.
class Storm {
public:
    explicit Storm(size_t count) : m_Bullets(count) {}

    void Replenish() {
        // A pool hands an ended bullet out again, so all ends are noted before any is replaced.
        for (Ref<Bullet>& bullet : m_Bullets) {
            if (bullet && !bullet->Self().IsActive()) bullet = nullptr;
        }
        for (size_t i = 0; i < m_Bullets.size(); ++i) {
            if (!m_Bullets[i]) m_Bullets[i] = Launch(i % 4 == 0);
        }
    }

    size_t launched = 0;

private:
    Ref<Bullet> Launch(bool isPlayers) {
        const Vec3 way = isPlayers ? kUp : kDown;
        const Vec3 start =
            GameManager::CameraPosition() + kRight * Random::Range(-5.0f, 5.0f) - way * Random::Range(0.0f, 9.0f);
        const float speed = Random::Range(4.0f, 12.0f);
        const Ref<Bullet> bullet = Bullet::Take(m_Pool, start);
        bullet->InitBullet(1, speed, speed, 0, 0, BulletType::STRAIGHT,
                           isPlayers ? IngameType::ENEMY : IngameType::MAIN_FIGHTER, m_Sprite, 0, 0);
        bullet->FireTowardTarget(start + Rotated(way, Random::Range(-20.0f, 20.0f)));
        ++launched;
        return bullet;
    }

    std::vector<Ref<Bullet>> m_Bullets;
    std::string m_Pool = "Bullet_1";
    std::string m_Sprite = "shot_orb_pink";
};

void SetStage() {
    const Ref<GameManager> game = GameManager::Instance();
    // An ad is requested every half minute, which allocates and is no part of the battle.
    AdsAll::SetRemoveAds(true);
    game->m_CameraController->m_Speed = 0;
    for (const Ref<SceneObject>& spawner : game->m_MapGroup->Self().Children()) spawner->SetActive(false);
    game->GetFighter()->StopFire();
    game->GetFighter()->ActiveBlueShield(1e6f);
    for (int i = 0; i < kEnemies; ++i) {
        const int row = i / 10;
        const Vec3 place{static_cast<float>(i % 10) - 4.5f, 1.3f * static_cast<float>(row) + 2, 0};
        SpawnEnemy({.pool = "EnemyMini", .id = 91, .position = GameManager::CameraPosition() + place, .hpFactor = 1e6f})
            ->StopFire();
    }
}

void BattleFrame(benchmark::State& state) {
    FakePlatform fakes;
    Playtest game(fakes.Services(), 1);
    game.OpenFirstScene();
    game.Run("menu\nlevel 1\nwait 1");
    SetStage();
    Storm storm(state.range());
    for (int frame = 0; frame < kWarmFrames; ++frame) {
        storm.Replenish();
        game.Step();
    }

    const size_t allocationsBefore = allocations;
    storm.launched = 0;
    for ([[maybe_unused]] auto frame : state) {
        storm.Replenish();
        game.Step();
    }
    const auto made = static_cast<double>(allocations - allocationsBefore);
    state.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
    state.counters["respawned"] = {static_cast<double>(storm.launched), benchmark::Counter::kAvgIterations};
}

BENCHMARK(BattleFrame)->Arg(2000)->Arg(10000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace q7
