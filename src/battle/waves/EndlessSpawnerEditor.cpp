/*
 * Stacks the listed waves upwards in a single pass during the first frame, then leaves them to
 * play; no later turn is prepared, and the change to world 1 runs alongside as a routine.
 */
#include "battle/waves/EndlessSpawnerEditor.h"

#include "core/flow/GameManager.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kWaveOverlap = 3;

}  // namespace

void EndlessSpawnerEditor::Describe(Fields& fields) {
    fields("m_SpawnerGroup", m_SpawnerGroup);
}

void EndlessSpawnerEditor::OnFirstFrame() {
    GameManager::Instance()->m_EndlessSpawnerEditor = this;
    PrepareNextWave();
    for (const Template wave : m_SpawnerGroup) {
        if (const auto placed = PlaceWave(wave, m_NextSpawnPointY, 1))
            m_NextSpawnPointY = TopOf(*placed) - kWaveOverlap;
    }
}

void EndlessSpawnerEditor::PrepareNextWave() {
    GameManager::Instance()->CloudOut();
    Start(OnWaitingChangeMap(1));
}

}  // namespace q7
