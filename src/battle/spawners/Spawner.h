#pragma once

#include <string>

#include "battle/spawners/EnemyOrder.h"
#include "engine/scene/Template.h"

namespace q7 {

enum class SpawnerType { ONCE, STRAIGHT, ORBIT, METEORITE };

/// Waits in a level or a wave until the camera's detector touches it. From then on it travels with the screen and puts
/// its enemies into play, `m_SpawnRate` seconds apart.
class Spawner : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;

    virtual void StartSpawn();
    /// The enemies that it adds to the level's totals.
    virtual int GetTotalAmount() const { return 0; }
    /// Most spawners show that they are done by destroying themselves. This is for one that stays.
    virtual bool IsFinished() const { return false; }
    bool HasStarted() const { return IsSpawn; }

    Template m_SpawnerObject;
    /// The record in the enemy table.
    int m_ID = 0;
    int m_Level = 0;
    /// The number of Spawn calls.
    int m_Amount = 0;
    SpawnerType m_SpawnerType = SpawnerType::ONCE;
    bool IsLastEnemySpawner = false;
    /// The first of its enemies to die drops a booster, or a super booster.
    bool HasBooster = false;
    bool HasSuper = false;
    float m_Speed = 0;
    float m_SpawnRate = 0;
    std::string m_FindingTag;
    /// From 1 in a campaign level, 0 in a wave.
    int spawnerID = 0;
    Callback m_SpawnDoneCallback;

protected:
    virtual void Spawn() {}
    /// One wait after the last Spawn.
    virtual void OnSpawnDone();
    void LeaveLevel();
    EnemyOrder OrderAt(Vec3 position) const;
    static void NoteIfInView(Character& enemy);

    bool IsSpawn = false;
    bool m_FollowsCamera = true;

private:
    Routine OnSpawning();
};

}  // namespace q7
