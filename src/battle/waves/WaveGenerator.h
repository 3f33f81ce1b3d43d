#pragma once

#include <vector>

#include "battle/waves/EndlessWave.h"

namespace q7 {

/// What the two generators share: placing waves under the level group, and changing the world behind them.
class WaveGenerator : public Component {
protected:
    /// Every placed wave has finished and no enemy is alive.
    bool IsFieldClear() const;
    /// None for a template that is no wave.
    Ref<EndlessWave> PlaceWave(Template wave, float y, int level);
    /// The height of the wave's topmost spawner, at least 0.
    static float TopOf(const EndlessWave& wave);
    /// Swaps the world once the cloud burst covers the screen.
    Routine OnWaitingChangeMap(int world);
    virtual void OnCloudsGathered() {}

    std::vector<Ref<EndlessWave>> m_EndlessWaves;
    float m_NextSpawnPointY = 8;
};

}  // namespace q7
