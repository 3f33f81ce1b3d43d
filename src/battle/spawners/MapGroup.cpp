/*
 * Prepares a level as soon as its root is created. Active child spawners are enlisted, which
 * numbers them, raises their level for the game mode and adds them to the mission's total, while
 * inactive children that are spawners are destroyed. The last medium spawner and the enemy board
 * are worked out afterwards, since they rely on the finished list and the adjusted amounts.
 */
#include "battle/spawners/MapGroup.h"

#include <algorithm>

#include "battle/spawners/Spawner.h"
#include "core/entities/IngameEntityManager.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"

namespace q7 {

namespace {

struct DifficultyOffset {
    int level;
    /// More small enemies on every orbit.
    int orbitAmount;
};

/// By GameMode.
constexpr std::array<DifficultyOffset, 3> kOffsets{{{0, 0}, {12, 2}, {20, 4}}};

/// The destroy-all mission does not ask for these.
constexpr std::array kUncountedEnemies{119, 158, 159, 160};

// Super wins over booster: a spawner with both gives 2.
int DropMarkOf(const Spawner& spawner) {
    if (spawner.HasSuper) return 2;
    return spawner.HasBooster ? 1 : 0;
}

}  // namespace

void MapGroup::OnCreate() {
    GameManager::Instance()->m_MapGroup = this;
    for (const Ref<SceneObject>& child : Self().Children()) {
        const Ref<Spawner> spawner = child->GetComponent<Spawner>();
        if (!spawner) {
            Log::Error("{} is in a level but is no spawner", child->FullName());
        } else if (child->IsActiveSelf()) {
            Enlist(*spawner);
        } else {
            Destroy(child);
        }
    }
    MarkLastEnemySpawner();
    CountintEnemy();
}

void MapGroup::Enlist(Spawner& spawner) {
    // A game mode needs its own entry in the table, otherwise at() throws.
    const DifficultyOffset& offset = kOffsets.at(static_cast<size_t>(GameManager::Instance()->GetCurrentGameMode()));
    m_Spawners.emplace_back(spawner);
    // Taken after the insertion, so the numbers start at 1.
    spawner.spawnerID = static_cast<int>(m_Spawners.size());
    spawner.m_Level += offset.level;
    IngameEntityManager::Instance()->RegisterDrop(spawner.spawnerID, DropMarkOf(spawner));

    // A group spawner has no record. Any other spawner without one reports it when it starts.
    const CharacterInfo* enemy = Catalogue().GetEnemyInfo(spawner.m_ID);
    if (!enemy) return;
    // Read before the orbit bonus below is added, so the extra enemies do not raise the mission's
    // target.
    if (std::ranges::count(kUncountedEnemies, enemy->id) == 0) m_TotalEnemy += spawner.GetTotalAmount();
    if (enemy->characterType == EnemyType::BOSS) IsHasBoss = true;
    if (enemy->characterType == EnemyType::SMALL && spawner.m_SpawnerType == SpawnerType::ORBIT) {
        spawner.m_Amount += offset.orbitAmount;
    }
}

void MapGroup::MarkLastEnemySpawner() {
    Ref<Spawner> last;
    // Starting from 0 means that only a spawner above y = 0 can be chosen. Of two at the same
    // height the earlier one stays, because the comparison is strict.
    float highest = 0;
    for (const Ref<Spawner>& spawner : m_Spawners) {
        if (Catalogue().GetEnemyType(spawner->m_ID) == EnemyType::MEDIUM && spawner->Position().y > highest) {
            last = spawner;
            highest = spawner->Position().y;
        }
    }
    if (last) last->IsLastEnemySpawner = true;
}

// Unlike m_TotalEnemy, the board also includes the enemies that the mission leaves out.
void MapGroup::CountintEnemy() {
    m_TotalEnemyDic.clear();
    for (const Ref<SceneObject>& child : Self().Children()) {
        const Ref<Spawner> spawner = child->GetComponent<Spawner>();
        if (!spawner || !spawner->m_SpawnerObject) continue;
        // Spawners with the same id add up: amounts of 3 and 5 show as 8. The name comes from the
        // first of them, as try_emplace keeps an existing entry.
        m_TotalEnemyDic[spawner->m_ID] += spawner->GetTotalAmount();
        m_EnemyNames.try_emplace(spawner->m_ID, spawner->m_SpawnerObject.Name());
    }
}

bool MapGroup::IsHasAnySpawner() const {
    // Empty references do not count, so a list made up of nothing else is reported as having no
    // spawner.
    return std::ranges::any_of(m_Spawners, [](const Ref<Spawner>& spawner) { return static_cast<bool>(spawner); });
}

void MapGroup::RemoveSpawner(const Spawner& spawner) {
    // Compares addresses, so another spawner of the same enemy stays on the list.
    std::erase_if(m_Spawners, [&](const Ref<Spawner>& each) { return each.Get() == &spawner; });
}

}  // namespace q7
