/*
 * Keeps endless play going by placing new waves whenever the field is clear. The first frame sorts
 * the wave templates by difficulty and world; after that OnFrame polls the base class, and
 * PrepareNextWave picks a boss or a normal turn. A normal turn moves to the next world, raises its
 * level, draws six difficulties and stacks the waves upwards, placing the next one at the height
 * of the last one's top spawner. m_TotalGenerateMap and m_CurrentTurnType set the rhythm; the
 * former also gives the boss level and the number of extra enemies.
 */
#include "battle/waves/EndlessSpawner.h"

#include "battle/spawners/Spawner.h"
#include "core/assets/SpriteManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/Utilss.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr int kWaveTypes = 3;
constexpr int kMaxDifficultPoint = EndlessSpawner::kWavesPerTurn * kWaveTypes;
constexpr int kLevelsPerVisit = 5;
constexpr int kMaxOffsetAmount = 5;
constexpr int kMaxBossLevel = 15;
// Above the centre of the view.
constexpr float kFirstWaveHeight = 10;
constexpr float kBossWaveHeight = 5;

int WorldOf(const std::string& waveName) {
    for (int world = EndlessSpawner::kWorlds; world > 1; --world) {
        if (waveName.find("W" + std::to_string(world)) != std::string::npos) return world;
    }
    return 1;
}

}  // namespace

void EndlessSpawner::Describe(Fields& fields) {
    fields("m_NormalGroup", m_NormalGroup);
    fields("m_HardGroup", m_HardGroup);
    fields("m_CrazyGroup", m_CrazyGroup);
    fields("m_BossGroup", m_BossGroup);
}

void EndlessSpawner::OnFirstFrame() {
    for (const Template wave : m_NormalGroup) AddWave(wave, EndlessWaveType::NORMAL);
    for (const Template wave : m_HardGroup) AddWave(wave, EndlessWaveType::HARD);
    for (const Template wave : m_CrazyGroup) AddWave(wave, EndlessWaveType::CRAZY);
    GameManager::Instance()->m_EndlessSpawner = this;

    // Bosses are held by number from 1, so three passed worlds and five boss templates give 1, 2
    // and 3. The smallest of the limits keeps each number a valid place in m_BossGroup.
    const int knownBosses =
        std::min({Profile().GetCurrentPassedWorld(), kWorlds, static_cast<int>(m_BossGroup.size())});
    for (int boss = 1; boss <= knownBosses; ++boss) m_AvailableBoss.push_back(boss);
    m_CurrentWorldLevel.fill(Profile().GetMinLevelOfEndlessMode());
}

void EndlessSpawner::OnFrame() {
    if (IsFieldClear()) PrepareNextWave();
}

void EndlessSpawner::AddWave(Template wave, EndlessWaveType type) {
    if (wave) GetGroupWave(type, WorldOf(wave.Name()))->AddWave(wave);
}

GroupWave* EndlessSpawner::GetGroupWave(EndlessWaveType type, int world) {
    const auto row = static_cast<size_t>(type);
    return row < m_Waves.size() && world >= 1 && world <= kWorlds ? &m_Waves[row][world - 1] : nullptr;
}

GroupWave* EndlessSpawner::GetGroupWaveToSpawn(EndlessWaveType type, int world) {
    GroupWave* wanted = GetGroupWave(type, world);
    if (!wanted || wanted->Count() > 0) return wanted;

    std::vector<GroupWave*> others;
    for (auto& groups : m_Waves) {
        if (groups[world - 1].Count() > 0) others.push_back(&groups[world - 1]);
    }
    if (!others.empty()) return others[Random::Range(0, static_cast<int>(others.size()))];
    Log::Error("{} has no waves for world {}", Self().Name(), world);
    return nullptr;
}

int EndlessSpawner::GetWorldLevel(int world) const {
    return world >= 1 && world <= kWorlds ? m_CurrentWorldLevel[world - 1] : 1;
}

EndlessSpawner::WaveSlots EndlessSpawner::CalculateDifficultPoints(int points) {
    // Nine points leave 3 steps above the minimum: 3 / 6 is 0 and the remainder 3 lifts three
    // slots, giving three HARD and three NORMAL. At 18 points, 12 steps make all six CRAZY; the
    // clamp keeps the cast from going past that.
    const int steps = std::clamp(points, kWavesPerTurn, kMaxDifficultPoint) - kWavesPerTurn;
    WaveSlots slots{};
    for (int i = 0; i < kWavesPerTurn; ++i) {
        slots[i] = static_cast<EndlessWaveType>(steps / kWavesPerTurn + (i < steps % kWavesPerTurn ? 1 : 0));
    }
    Utilss::Shuffle(slots);
    return slots;
}

void EndlessSpawner::PrepareNextWave() {
    // The count goes 1, 2, boss, 3, 4, boss. A boss turn leaves the count even, so the check on
    // the last turn's type is what stops a second boss from following at once.
    IsBossFighting = m_TotalGenerateMap > 0 && m_TotalGenerateMap % 2 == 0 && m_CurrentTurnType == EndlessTurn::NORMAL;
    m_CurrentTurnType = IsBossFighting ? EndlessTurn::BOSS : EndlessTurn::NORMAL;
    if (IsBossFighting) {
        SpawnBossWave();
    } else {
        BeginNormalTurn();
        OnSpawningWave();
    }
}

void EndlessSpawner::BeginNormalTurn() {
    // Starts from 0, so the first turn gives world 1; world 8 wraps round to 1.
    m_CurrentWorld = m_CurrentWorld % kWorlds + 1;
    GameManager::Instance()->CloudOut();
    ClearPreviousWaves();
    m_NextSpawnPointY = GameManager::CameraPosition().y + kFirstWaveHeight;
    m_DifficultPointList = CalculateDifficultPoints(m_DifficultPoint);
    m_DifficultPoint = std::min(m_DifficultPoint + 1, kMaxDifficultPoint);
    // Read before the count goes up: the first turn adds no enemies, the second adds one to a
    // spawner, and from the sixth on it is five.
    m_OffsetAmount = std::min(m_TotalGenerateMap, kMaxOffsetAmount);
    ++m_TotalGenerateMap;
    // The level rises before the waves are placed, so even the first visit plays five above the
    // starting level.
    SetWorldLevel(m_CurrentWorld, GetWorldLevel(m_CurrentWorld) + kLevelsPerVisit);
    Start(OnWaitingChangeMap(m_CurrentWorld));
}

void EndlessSpawner::OnSpawningWave() {
    for (const EndlessWaveType type : m_DifficultPointList) {
        if (!SpawnNextWave(type, m_CurrentWorld)) return;
    }
}

bool EndlessSpawner::SpawnNextWave(EndlessWaveType type, int world) {
    const GroupWave* group = GetGroupWaveToSpawn(type, world);
    const Ref<EndlessWave> wave =
        group ? PlaceWave(group->GetRandomWave(), m_NextSpawnPointY, GetWorldLevel(world)) : nullptr;
    if (!wave) return false;

    RememberEnemies(*wave);
    for (const Ref<Spawner>& spawner : wave->m_Spawner) {
        const SpawnerType kind = spawner->m_SpawnerType;
        if (kind == SpawnerType::STRAIGHT || kind == SpawnerType::ORBIT) spawner->m_Amount += m_OffsetAmount;
    }
    m_NextSpawnPointY = TopOf(*wave);
    return true;
}

void EndlessSpawner::SpawnBossWave() {
    if (m_BossGroup.empty()) {
        Log::Error("{} has no boss waves", Self().Name());
        return;
    }
    int index = 0;
    if (m_AvailableBoss.empty()) {
        index = Random::Range(0, static_cast<int>(m_BossGroup.size()));
    } else {
        const auto drawn = m_AvailableBoss.begin() + Random::Range(0, static_cast<int>(m_AvailableBoss.size()));
        // Boss numbers count from 1, the list from 0. The erase must follow the read, since it
        // invalidates the iterator; once all have been drawn, bosses come at random and may
        // repeat.
        index = *drawn - 1;
        m_AvailableBoss.erase(drawn);
    }
    const float y = GameManager::CameraPosition().y + kBossWaveHeight;
    // The first boss comes after two turns at level 1, the second after four at level 2, and so on
    // up to 15.
    const int level = std::min(m_TotalGenerateMap / 2, kMaxBossLevel);
    if (const Ref<EndlessWave> wave = PlaceWave(m_BossGroup[index], y, level)) RememberEnemies(*wave);
}

void EndlessSpawner::ClearPreviousWaves() {
    m_PreviousInwaveEnemyNames = m_CurrentInwaveEnemyNames;
    for (const Ref<EndlessWave>& wave : m_EndlessWaves) Destroy(wave);
    m_EndlessWaves.clear();
}

void EndlessSpawner::RememberEnemies(const EndlessWave& wave) {
    for (const Ref<Spawner>& spawner : wave.m_Spawner) {
        if (spawner->m_SpawnerObject) m_CurrentInwaveEnemyNames.insert(spawner->m_SpawnerObject.Name());
    }
}

void EndlessSpawner::RemoveUnusedPool() {
    for (const std::string& name : m_PreviousInwaveEnemyNames) SpriteManager::Instance()->ReleasePools(name);
}

}  // namespace q7
