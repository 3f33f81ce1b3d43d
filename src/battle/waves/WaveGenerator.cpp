/*
 * Places waves for the derived generators and tells them when the field is free again. PlaceWave
 * builds a wave, hands its spawners their level and records it in m_EndlessWaves, which
 * IsFieldClear later reads. OnWaitingChangeMap runs as a separate routine, so waves can be placed
 * while the world behind them is still changing.
 */
#include "battle/waves/WaveGenerator.h"

#include <algorithm>

#include "battle/spawners/MapGroup.h"
#include "battle/spawners/Spawner.h"
#include "battle/world/EnviromentController.h"
#include "core/assets/TextureStreamManager.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/Yielders.h"

namespace q7 {

namespace {

constexpr int kBulletsPerEnemy = 10;

}  // namespace

bool WaveGenerator::IsFieldClear() const {
    // A passed wave destroys itself, so an empty reference counts as over. The enemies are asked
    // about separately because a wave's spawners can finish while their enemies still fly.
    const auto isOver = [](const Ref<EndlessWave>& wave) { return !wave || wave->IsSpawnDone(); };
    return std::ranges::all_of(m_EndlessWaves, isOver) && !IngameEntityManager::Instance()->HasAnyEnemyLive();
}

Ref<EndlessWave> WaveGenerator::PlaceWave(Template wave, float y, int level) {
    GameManager& game = *GameManager::Instance();
    const Ref<SceneObject> object = wave.Instantiate({0, y, 0}, 0, game.m_MapGroup);
    const Ref<EndlessWave> placed = object ? object->GetComponent<EndlessWave>() : nullptr;
    if (!placed) {
        Log::Error("{} lists a template that is no wave", Self().Name());
        Destroy(object);
        return nullptr;
    }
    for (const Ref<Spawner>& spawner : placed->m_Spawner) {
        spawner->m_Level = level;
        game.InitBulletByEnemyID(spawner->m_ID, kBulletsPerEnemy);
    }
    m_EndlessWaves.push_back(placed);
    return placed;
}

float WaveGenerator::TopOf(const EndlessWave& wave) {
    float top = 0;
    for (const Ref<Spawner>& spawner : wave.m_Spawner) top = std::max(top, spawner->Position().y);
    return top;
}

Routine WaveGenerator::OnWaitingChangeMap(int world) {
    co_await TextureStreamManager::Instance()->WaitForBackground(world);
    co_await Yielders::Get(2);
    // Derived generators get their turn here, a second before the new world is built.
    OnCloudsGathered();
    co_await Yielders::Get(1);
    if (const auto environment = GameManager::Instance()->m_EnviromentController) environment->SetupWorldMap(world);
}

}  // namespace q7
