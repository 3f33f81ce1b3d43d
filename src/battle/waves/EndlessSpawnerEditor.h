#pragma once

#include "battle/waves/WaveGenerator.h"

namespace q7 {

/// The designer's generator: plays a fixed list of waves once, at level 1 in world 1.
class EndlessSpawnerEditor : public WaveGenerator {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void PrepareNextWave();

    std::vector<Template> m_SpawnerGroup;
};

}  // namespace q7
