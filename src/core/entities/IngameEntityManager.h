/// The registry of the entities in play. It answers targeting questions, and remembers which spawner owes a booster.
#pragma once

#include <memory_resource>
#include <span>
#include <unordered_map>

#include "core/entities/IngameObject.h"

namespace q7 {

class IngameEntityManager : public Tracked {
public:
    static Ref<IngameEntityManager> Instance();

    /// The lowest unused id from the last one handed out upwards.
    int NextFreeID();
    /// Under its m_ID, in place of whatever was there.
    void RegisterEntity(Ref<IngameObject> entity);
    /// Also sets its id to -1.
    void UnregisterEntity(Ref<IngameObject> entity);
    void RemoveEntity(Ref<IngameObject> entity);
    Ref<IngameObject> GetEntityFromID(int id) const;
    /// Forgets the entities and the drops.
    void ClearCharacterMap();
    /// Those that exist, dead or alive.
    int Count(IngameType type) const;

    // The queries see only living entities, and give none when nothing fits.
    Ref<IngameObject> GetNearestObject(ObjectArg finder, IngameType type) const;
    Ref<IngameObject> GetRandomObjectInRanger(ObjectArg finder, IngameType type, float range);
    /// The lowest HP percentage among those on screen; of equals the last. Nothing is drawn at random.
    Ref<IngameObject> GetRandomWeakestObjectInRanger(ObjectArg finder, IngameType type, float range,
                                                     std::span<const Ref<IngameObject>> excepts = {});
    void SendMessageToAllEnemy(const Telegram& telegram);
    /// Towers that the ship has left behind do not count.
    bool HasAnyEnemyLive() const;

    // What a spawner's enemies still owe: 0 nothing, 1 a booster, 2 a super booster.
    void RegisterDrop(int spawnerID, int dropID) { m_DropMatch[spawnerID] = dropID; }
    void UnregisterDrop(int spawnerID) { m_DropMatch.erase(spawnerID); }
    /// Only for a registered spawner.
    void EditDropMatch(int spawnerID, int dropID);
    int GetDropID(int spawnerID) const;

private:
    void CollectInRange(ObjectArg finder, IngameType type, float range);

    /// In the order of registration, except that a freed place is taken again.
    std::vector<Ref<IngameObject>> m_Entities;
    std::vector<size_t> m_FreePlaces;
    /// Every shot registers a bullet, so the map's nodes are recycled.
    std::pmr::unsynchronized_pool_resource m_Nodes;
    std::pmr::unordered_map<int, size_t> m_PlaceByID{&m_Nodes};
    int m_NextID = 0;
    std::unordered_map<int, int> m_DropMatch;
    std::vector<Ref<IngameObject>> randomList;
};

}  // namespace q7
