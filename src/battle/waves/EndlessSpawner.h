#pragma once

#include <array>
#include <set>
#include <string>

#include "battle/waves/WaveGenerator.h"

namespace q7 {

enum class EndlessTurn { NORMAL, BOSS };
enum class EndlessWaveType { NORMAL, HARD, CRAZY };

/// Makes the endless modes' level turn by turn: two turns of six waves, each in the next world, then a boss.
class EndlessSpawner : public WaveGenerator {
public:
    static constexpr int kWorlds = 8;
    static constexpr int kWavesPerTurn = 6;
    using WaveSlots = std::array<EndlessWaveType, kWavesPerTurn>;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Six points are six normal waves; each further one makes a wave a step harder. The order is random.
    static WaveSlots CalculateDifficultPoints(int points);
    /// The "W2" to "W8" in the template's name is its world; without one it belongs to world 1.
    void AddWave(Template wave, EndlessWaveType type);
    GroupWave* GetGroupWave(EndlessWaveType type, int world);
    /// Falls back on the world's other difficulties. Null when the world has no waves at all.
    GroupWave* GetGroupWaveToSpawn(EndlessWaveType type, int world);
    int GetWorldLevel(int world) const;
    void SetWorldLevel(int world, int level) { m_CurrentWorldLevel.at(world - 1) = level; }
    void PrepareNextWave();

    int m_CurrentWorld = 0;
    /// The normal turns so far.
    int m_TotalGenerateMap = 0;
    bool IsBossFighting = false;

private:
    void BeginNormalTurn();
    void OnSpawningWave();
    bool SpawnNextWave(EndlessWaveType type, int world);
    void SpawnBossWave();
    void ClearPreviousWaves();
    void RememberEnemies(const EndlessWave& wave);
    void RemoveUnusedPool();
    void OnCloudsGathered() override { RemoveUnusedPool(); }

    std::vector<Template> m_NormalGroup, m_HardGroup, m_CrazyGroup;
    /// In the order of the campaign's bosses.
    std::vector<Template> m_BossGroup;

    /// By EndlessWaveType, then by world.
    std::array<std::array<GroupWave, kWorlds>, 3> m_Waves;
    std::set<std::string> m_CurrentInwaveEnemyNames, m_PreviousInwaveEnemyNames;
    /// The bosses of passed worlds that have not come yet.
    std::vector<int> m_AvailableBoss;
    std::array<int, kWorlds> m_CurrentWorldLevel{};
    WaveSlots m_DifficultPointList{};
    int m_DifficultPoint = kWavesPerTurn;
    /// Extra enemies for each straight or orbit spawner.
    int m_OffsetAmount = 0;
    EndlessTurn m_CurrentTurnType = EndlessTurn::NORMAL;
};

}  // namespace q7
