/*
 * Gives the items one shared manager, made on demand, and answers whether a super booster is in
 * play.
 */
#include "battle/items/ItemManager.h"

#include <algorithm>

#include "battle/items/Items.h"

namespace q7 {

namespace {

Ref<ItemManager> instance;

}  // namespace

Ref<ItemManager> ItemManager::Instance() {
    return instance ? instance : SceneObject::Create("ItemManager")->AddComponent<ItemManager>();
}

void ItemManager::OnCreate() {
    instance = this;
}

bool ItemManager::IsHasSuperBoosterItem() const {
    return std::ranges::any_of(m_ActiveBoosterItems, [](const Ref<PowerBoosterItem>& item) {
        // An empty reference in the list is skipped.
        return item && item->m_PowerID == PowerBoosterItem::kSuperBooster;
    });
}

}  // namespace q7
