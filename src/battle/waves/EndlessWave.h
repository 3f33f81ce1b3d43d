#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace q7 {

class Spawner;

/// The root of a wave. It goes, and counts as passed, when the spawners under it have finished.
class EndlessWave : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    bool IsSpawnDone() const { return m_Spawner.empty(); }

    /// Those that have not finished.
    std::vector<Ref<Spawner>> m_Spawner;
};

/// The wave templates of one world and one difficulty.
class GroupWave {
public:
    int Count() const { return static_cast<int>(groupWave.size()); }
    Template GetWave(int index) const { return index >= 0 && index < Count() ? groupWave[index] : Template(); }
    Template GetRandomWave() const { return GetWave(Random::Range(0, Count())); }
    void AddWave(Template wave) { groupWave.push_back(wave); }
    void ClearWave() { groupWave.clear(); }

private:
    std::vector<Template> groupWave;
};

}  // namespace q7
