/*
 * Turns an order into an enemy ready for play: it finds the record, takes the object from the
 * pool, places it and then hands over weapons, hit points, speeds and drops.
 */
#include "battle/spawners/EnemyOrder.h"

#include "core/assets/SpriteManager.h"
#include "data/catalogue/GameData.h"
#include "enemies/Enemy.h"

namespace q7 {

Ref<Character> SpawnEnemy(const EnemyOrder& order) {
    // Looked up before the pool is touched, so a missing record leaves no object to give back.
    const CharacterInfo* info = Catalogue().GetEnemyInfo(order.id);
    if (!info) {
        Log::Error("The enemy table has no record {} for {}", order.id, order.pool);
        return nullptr;
    }
    const Ref<SceneObject> object = SpriteManager::Instance()->SpawnPool(order.pool);
    const Ref<Enemy> enemy = object ? object->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
        Log::Error("\"{}\" is no enemy template", order.pool);
        // An object without an Enemy component goes back to the pool instead of staying in the
        // scene.
        if (object) SpriteManager::Instance()->DespawnPool(object);
        return nullptr;
    }

    object->SetPosition(order.position);
    // A pooled object can still have the scale and rotation of its last use.
    object->SetLocalScale(kOne);
    object->SetLocalRotation(0);
    enemy->RegisterInScene();
    enemy->IsLastEnemy = order.isLastEnemy;

    std::vector<const PartInfo*> weapons;
    weapons.reserve(info->weapons.size());
    for (const int weapon : info->weapons) weapons.push_back(Catalogue().GetPartInfo(weapon, PartType::MAIN));
    enemy->InitCharacterInfo(*info);
    enemy->InitWeaponPart(weapons, order.level);
    enemy->m_DropMatchID = order.dropMatchID;
    // The factor is applied before the fraction is cut off: 25 hit points at 0.5 become 12.
    const auto hp = static_cast<int>(static_cast<float>(GameData::GetEnemyHP(*info, order.level)) * order.hpFactor);
    // The speed factor scales both the speed and its limit, but not the acceleration.
    enemy->InitSpecification(hp, 0, info->speed * order.speedFactor, info->maxSpeed * order.speedFactor,
                             info->acceleration, order.level);
    enemy->InitWeaponBulletInfo();
    enemy->InitDrop(info->deadDropRate, info->damagedDropRate, info->goldEarn);
    return enemy;
}

}  // namespace q7
