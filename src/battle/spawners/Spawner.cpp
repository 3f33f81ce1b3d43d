/*
 * Runs the common life of a spawner: a touch from a collider with the wanted tag starts it, a
 * routine calls the derived class's Spawn m_Amount times, and the end is reported to the level and
 * then to a callback. IsSpawn marks the start; it keeps a second touch from starting another
 * routine and lets OnFrame carry the spawner along with the camera. OrderAt packs the template
 * name, record, level and spawner number into the order for one enemy.
 */
#include "battle/spawners/Spawner.h"

#include "battle/spawners/MapGroup.h"
#include "core/entities/Character.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/framework/Yielders.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Spawner::Describe(Fields& fields) {
    fields("m_SpawnerObject", m_SpawnerObject);
    fields("m_ID", m_ID);
    fields("m_Level", m_Level);
    fields("m_Amount", m_Amount);
    fields("m_SpawnerType", m_SpawnerType);
    fields("HasBooster", HasBooster);
    fields("HasSuper", HasSuper);
    fields("m_Speed", m_Speed);
    fields("m_SpawnRate", m_SpawnRate);
    fields("m_FindingTag", m_FindingTag);
}

void Spawner::OnFrame() {
    if (!IsSpawn || !m_FollowsCamera) return;
    const Ref<CameraController> camera = GameManager::Instance()->m_CameraController;
    if (camera && camera->IsMoving) Self().Translate(camera->GetMovement());
}

void Spawner::OnContactEnter(Collider& other) {
    if (!IsSpawn && other.HasTag(m_FindingTag)) StartSpawn();
}

void Spawner::StartSpawn() {
    IsSpawn = true;
    Start(OnSpawning());
}

// The first enemy comes at once and a wait follows each one, the last included: with m_Amount 3
// and m_SpawnRate 0.5, spawns fall at 0, 0.5 and 1 second and OnSpawnDone at 1.5.
Routine Spawner::OnSpawning() {
    for (int i = 0; i < m_Amount; ++i) {
        // A pause holds a spawn back to the end of its frame, no longer: the waits between spawns run on through it.
        if (GameManager::Instance()->IsPause) co_await WaitEndOfFrame();
        Spawn();
        co_await Yielders::Get(m_SpawnRate);
    }
    OnSpawnDone();
}

void Spawner::OnSpawnDone() {
    LeaveLevel();
    m_SpawnDoneCallback();
}

void Spawner::LeaveLevel() {
    if (const Ref<MapGroup> level = GameManager::Instance()->m_MapGroup) level->RemoveSpawner(*this);
}

EnemyOrder Spawner::OrderAt(Vec3 position) const {
    return {.pool = m_SpawnerObject ? std::string_view(m_SpawnerObject.Name()) : std::string_view(),
            .id = m_ID,
            .level = m_Level,
            .position = position,
            .dropMatchID = spawnerID};
}

void Spawner::NoteIfInView(Character& enemy) {
    if (GameManager::Instance()->CheckInsideCamera(enemy)) enemy.IsInSideCamera = true;
}

}  // namespace q7
