/*
 * Starts the listed spawners that are present and have not started yet, then reports itself done
 * in the same call.
 */
#include "battle/spawners/GroupSpawner.h"

#include "engine/scene/Fields.h"

namespace q7 {

void GroupSpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields("m_Spawners", m_Spawners);
}

void GroupSpawner::StartSpawn() {
    IsSpawn = true;
    for (const Ref<Spawner>& member : m_Spawners) {
        if (member && !member->HasStarted()) member->StartSpawn();
    }
    OnSpawnDone();
}

}  // namespace q7
