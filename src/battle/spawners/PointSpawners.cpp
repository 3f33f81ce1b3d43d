/*
 * Places enemies at points stored in the spawner's own space. OrderAtPoint builds the order for a
 * point, SpawnEnemy carries it out, and a point whose enemy cannot be made is skipped without
 * holding up the others. The two-headed enemy is the exception, with one enemy using two points.
 */
#include "battle/spawners/PointSpawners.h"

#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "enemies/Enemy119.h"
#include "enemies/Meteorite.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr int kTwoHeadEnemy = 119;

}  // namespace

void PointSpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields("m_Points", m_Points);
}

void PointSpawner::OnSpawnDone() {
    // Nothing is left to track once the enemies are placed, so the spawner goes without waiting
    // for them to die or leave.
    Destroy(this);
    Spawner::OnSpawnDone();
}

EnemyOrder PointSpawner::OrderAtPoint(size_t index) const {
    // Converted at the moment of spawning, so the enemy appears relative to where the spawner is
    // by then.
    EnemyOrder order = OrderAt(Self().LocalToWorld(m_Points[index]));
    order.isLastEnemy = IsLastEnemySpawner;
    return order;
}

void OnceSpawner::OnContactEnter(Collider& other) {
    if (GameManager::Instance()->GetCurrentPlayMode() != PlayMode::PM_BOSS_EVENT) PointSpawner::OnContactEnter(other);
}

void OnceSpawner::StartSpawn() {
    // Replaces whatever amount the level holds, before the base class starts, so the points are
    // filled just once.
    m_Amount = 1;
    PointSpawner::StartSpawn();
}

void OnceSpawner::Spawn() {
    if (m_ID == kTwoHeadEnemy) {
        SpawnTwoHeads();
        return;
    }
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const Ref<Character> enemy = SpawnEnemy(OrderAtPoint(i));
        if (!enemy) continue;
        enemy->Battlecry();
        NoteIfInView(*enemy);
        // Reached only when the enemy exists, so a failed spawn raises no warning.
        if (GameManager::Instance()->IsBossEnemy(m_ID)) {
            EventManager::TriggerEvent("BossWarning");
            SoundManager::Instance()->PlayBossWarning();
        }
    }
}

void OnceSpawner::SpawnTwoHeads() {
    if (m_Points.size() < 2) {
        Log::Error("Spawner {} needs a point for each head", Self().FullName());
        return;
    }
    const Vec3 first = Self().LocalToWorld(m_Points[0]);
    // A single enemy is made at the first point and then told where both heads belong.
    const Ref<Character> enemy = SpawnEnemy(OrderAt(first));
    if (!enemy) return;
    enemy->Battlecry();
    NoteIfInView(*enemy);
    if (const auto heads = enemy.As<Enemy119>()) heads->SetHeadPoints(first, Self().LocalToWorld(m_Points[1]));
}

void MeteoriteSpawn::Describe(Fields& fields) {
    PointSpawner::Describe(fields);
    fields("m_ScaleSize", m_ScaleSize);
    fields("SpeedRate", SpeedRate);
    fields("m_Angle", m_Angle);
}

// The three lists belong together by index, so a point has to leave all of them at once. A
// negative index, or one past the end of a list, leaves that list as it is.
void MeteoriteSpawn::RemovePoint(int index) {
    const auto removeFrom = [index](auto& list) {
        if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
    };
    removeFrom(m_Points);
    removeFrom(m_ScaleSize);
    removeFrom(SpeedRate);
}

void MeteoriteSpawn::Spawn() {
    // The shortest list decides: five points and sizes with four speeds place four meteorites and
    // log an error. Surplus sizes or speeds are ignored silently.
    const size_t count = std::min({m_Points.size(), m_ScaleSize.size(), SpeedRate.size()});
    if (count < m_Points.size()) Log::Error("Spawner {} needs a size and a speed for each point", Self().FullName());

    for (size_t i = 0; i < count; ++i) {
        EnemyOrder order = OrderAtPoint(i);
        // The size doubles as the hit point factor, so a rock of size 1.5 gets half as many hit
        // points again.
        order.hpFactor = m_ScaleSize[i];
        order.speedFactor = SpeedRate[i];
        const Ref<Character> enemy = SpawnEnemy(order);
        if (!enemy) continue;
        NoteIfInView(*enemy);
        if (const auto rock = enemy.As<Meteorite>()) {
            // Size and angle are handed over before Battlecry, so they are in place when it runs.
            rock->_ScaleSize = m_ScaleSize[i];
            rock->_Angle = m_Angle;
        }
        enemy->Battlecry();
    }
}

}  // namespace q7
