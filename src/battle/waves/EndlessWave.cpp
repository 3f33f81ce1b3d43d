/*
 * Collects the spawners directly under the wave once, drops them as they vanish or finish, and on
 * the frame the list runs empty counts the wave as passed and destroys it.
 */
#include "battle/waves/EndlessWave.h"

#include "battle/spawners/Spawner.h"
#include "core/flow/GameManager.h"

namespace q7 {

void EndlessWave::OnCreate() {
    for (const Ref<SceneObject>& child : Self().Children()) {
        if (const Ref<Spawner> spawner = child->GetComponent<Spawner>()) m_Spawner.push_back(spawner);
    }
}

void EndlessWave::OnFrame() {
    std::erase_if(m_Spawner, [](const Ref<Spawner>& spawner) { return !spawner || spawner->IsFinished(); });
    if (!IsSpawnDone()) return;
    GameManager::Instance()->IncreasePassedWave(1);
    Destroy(this);
}

}  // namespace q7
