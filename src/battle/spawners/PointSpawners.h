#pragma once

#include <vector>

#include "battle/spawners/Spawner.h"

namespace q7 {

/// The base of the spawners that place an enemy at each of their points, all in one frame.
class PointSpawner : public Spawner {
public:
    void Describe(Fields& fields) override;
    int GetTotalAmount() const override { return static_cast<int>(m_Points.size()); }

    Vec3 GetControlPoint(int index) const { return m_Points.at(index); }
    void SetControlPoint(int index, float x, float y, float z) { m_Points.at(index) = {x, y, z}; }

    /// In the spawner's own space.
    std::vector<Vec3> m_Points;

protected:
    void OnSpawnDone() override;
    EnemyOrder OrderAtPoint(size_t index) const;
};

/// Places enemies that make their own entrance: turrets, gunships and bosses.
class OnceSpawner : public PointSpawner {
public:
    void OnCreate() override { m_SpawnerType = SpawnerType::ONCE; }
    /// In the boss event only a group spawner starts it.
    void OnContactEnter(Collider& other) override;
    void StartSpawn() override;

private:
    void Spawn() override;
    void SpawnTwoHeads();
};

/// Places `m_Amount` rounds of meteorites, each point with its own size and speed.
class MeteoriteSpawn : public PointSpawner {
public:
    void Describe(Fields& fields) override;
    void RemovePoint(int index);

    /// One factor a point, for size and hit points, and for speed.
    std::vector<float> m_ScaleSize;
    std::vector<float> SpeedRate;
    float m_Angle = 0;

private:
    void Spawn() override;
};

}  // namespace q7
