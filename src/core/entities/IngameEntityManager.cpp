/*
 * Keeps the entities in a vector of places, with a map from id to place for quick lookup. Removal
 * empties a place and leaves the others where they are, so the stored indices stay valid, every
 * loop has to expect null entries, and the next registration fills a gap first. The range queries
 * gather their candidates in one shared list and then choose from it. The drops are a separate map
 * from spawner to what it owes.
 */
#include "core/entities/IngameEntityManager.h"

#include "core/entities/AIController.h"
#include "enemies/Enemy.h"
#include "engine/base/EngineLocal.h"

namespace q7 {
namespace {

/// A tower this far below the ship is out of the fight.
constexpr float kLeftBehind = 3;

// The null check comes first because removed entities leave empty places behind.
bool IsLiving(const Ref<IngameObject>& entity, IngameType type) {
    return entity && entity->m_IngameType == type && !entity->IsDead();
}

}  // namespace

Ref<IngameEntityManager> IngameEntityManager::Instance() {
    return EngineLocal<IngameEntityManager>();
}

// Does not reserve the id: a second call before anything is registered under it returns the same
// number.
int IngameEntityManager::NextFreeID() {
    while (GetEntityFromID(m_NextID)) ++m_NextID;
    return m_NextID;
}

void IngameEntityManager::RegisterEntity(Ref<IngameObject> entity) {
    // The size is the right index only if the entity is appended. A known id keeps its old place,
    // and the entity there is replaced.
    const auto [entry, isNew] = m_PlaceByID.try_emplace(entity->m_ID, m_Entities.size());
    if (isNew && m_FreePlaces.empty()) {
        m_Entities.emplace_back();
    } else if (isNew) {
        // Corrects the provisional index. With 5 places of which 1 and 3 were freed in that order,
        // the entity goes to 3, and 1 stays free.
        entry->second = m_FreePlaces.back();
        m_FreePlaces.pop_back();
    }
    m_Entities[entry->second] = entity;
}

void IngameEntityManager::UnregisterEntity(Ref<IngameObject> entity) {
    // Has to run before the id is wiped, since the entity is looked up by it.
    RemoveEntity(entity);
    if (entity) entity->m_ID = -1;
}

void IngameEntityManager::RemoveEntity(Ref<IngameObject> entity) {
    if (!entity) return;
    // The id may be somebody else's: a ship part's m_ID is its catalogue id.
    const auto entry = m_PlaceByID.find(entity->m_ID);
    if (entry == m_PlaceByID.end() || m_Entities[entry->second] != entity) return;
    // Emptied, not erased: erasing would shift the later entities away from the indices in
    // m_PlaceByID.
    m_Entities[entry->second] = nullptr;
    m_FreePlaces.push_back(entry->second);
    m_PlaceByID.erase(entry);
}

Ref<IngameObject> IngameEntityManager::GetEntityFromID(int id) const {
    const auto entry = m_PlaceByID.find(id);
    return entry == m_PlaceByID.end() ? nullptr : m_Entities[entry->second];
}

// m_NextID is left alone, so numbering goes on from where it was.
void IngameEntityManager::ClearCharacterMap() {
    m_Entities.clear();
    m_FreePlaces.clear();
    m_PlaceByID.clear();
    m_DropMatch.clear();
}

int IngameEntityManager::Count(IngameType type) const {
    return static_cast<int>(std::ranges::count_if(
        m_Entities, [type](const Ref<IngameObject>& entity) { return entity && entity->m_IngameType == type; }));
}

// Unlike the range queries, this one also finds entities with IsHideOnRadar set. Of equally near
// ones the first in the list wins.
Ref<IngameObject> IngameEntityManager::GetNearestObject(ObjectArg finder, IngameType type) const {
    const Vec3 from = finder.Object()->Position();
    Ref<IngameObject> nearest;
    float best = 9999999;
    for (const Ref<IngameObject>& entity : m_Entities) {
        if (!IsLiving(entity, type)) continue;
        if (const float distance = Distance(entity->Position(), from); distance < best) {
            best = distance;
            nearest = entity;
        }
    }
    return nearest;
}

void IngameEntityManager::CollectInRange(ObjectArg finder, IngameType type, float range) {
    const Vec3 from = finder.Object()->Position();
    // Each range query refills this one list, so the result of the query before it is gone.
    randomList.clear();
    for (const Ref<IngameObject>& entity : m_Entities) {
        if (IsLiving(entity, type) && !entity->IsHideOnRadar && Distance(entity->Position(), from) <= range)
            randomList.push_back(entity);
    }
}

Ref<IngameObject> IngameEntityManager::GetRandomObjectInRanger(ObjectArg finder, IngameType type, float range) {
    CollectInRange(finder, type, range);
    return randomList.empty() ? nullptr : randomList[Random::Range(0, static_cast<int>(randomList.size()))];
}

Ref<IngameObject> IngameEntityManager::GetRandomWeakestObjectInRanger(ObjectArg finder, IngameType type, float range,
                                                                      std::span<const Ref<IngameObject>> excepts) {
    CollectInRange(finder, type, range);
    Ref<IngameObject> weakest;
    // Together with <= below, this start lets an entity at full health be chosen when nobody is
    // weaker.
    float best = 100;
    for (const Ref<IngameObject>& entity : randomList) {
        // An entity without a maximum reports 0 percent and would otherwise beat every wounded
        // one.
        if (!entity->IsInSideCamera || entity->m_MaxHp <= 0 || std::ranges::find(excepts, entity) != excepts.end())
            continue;
        if (const float percent = entity->GetCurrentHpPercentage(); percent <= best) {
            best = percent;
            weakest = entity;
        }
    }
    return weakest;
}

void IngameEntityManager::SendMessageToAllEnemy(const Telegram& telegram) {
    // By index: an enemy may answer by registering or removing entities.
    for (size_t i = 0; i < m_Entities.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (IsLiving(m_Entities[i], IngameType::ENEMY)) m_Entities[i]->HandleMessage(telegram);
    }
}

bool IngameEntityManager::HasAnyEnemyLive() const {
    const float lowestTower = AIController::GetPlayerPosition().y - kLeftBehind;
    return std::ranges::any_of(m_Entities, [lowestTower](const Ref<IngameObject>& entity) {
        // An entity of type ENEMY that is not an Enemy object still counts as living. For a tower
        // the height decides: with the ship at y 10 the limit is 7, so a tower at 7 counts and one
        // at 6.5 does not.
        if (!IsLiving(entity, IngameType::ENEMY)) return false;
        const Ref<Enemy> enemy = entity.As<Enemy>();
        return !enemy || enemy->m_EnemyType != EnemyType::TOWER || enemy->Position().y >= lowestTower;
    });
}

void IngameEntityManager::EditDropMatch(int spawnerID, int dropID) {
    // The lookup avoids operator[], which would add an entry for an unknown spawner.
    if (const auto entry = m_DropMatch.find(spawnerID); entry != m_DropMatch.end()) entry->second = dropID;
}

int IngameEntityManager::GetDropID(int spawnerID) const {
    const auto entry = m_DropMatch.find(spawnerID);
    return entry == m_DropMatch.end() ? 0 : entry->second;
}

}  // namespace q7
