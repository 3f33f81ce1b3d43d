#pragma once

#include <vector>

#include "battle/spawners/Spawner.h"

namespace q7 {

/// Starts several other spawners of its level or wave at the same moment.
class GroupSpawner : public Spawner {
public:
    void Describe(Fields& fields) override;
    /// Having no points or route, it need not travel with the screen.
    void OnCreate() override { m_FollowsCamera = false; }
    void StartSpawn() override;
    bool IsFinished() const override { return IsSpawn; }

    std::vector<Ref<Spawner>> m_Spawners;
};

}  // namespace q7
