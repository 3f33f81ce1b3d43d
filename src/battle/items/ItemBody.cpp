/*
 * Passes a touched item to the ship and then removes it, provided its kind is one of the four
 * listed below.
 */
#include "battle/items/ItemBody.h"

#include "battle/items/IngameItem.h"
#include "combat/ship/Fighter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

bool IsCollectible(ItemType type) {
    return type == ItemType::POWER_BOOSTER || type == ItemType::FIGHER_PART || type == ItemType::MISC ||
           type == ItemType::REWARD_BOSS_MODE_2;
}

}  // namespace

void ItemBody::Describe(Fields& fields) {
    fields("m_Fighter", m_Fighter);
}

void ItemBody::OnContactEnter(Collider& other) {
    if (!other.HasTag("IngameItem")) return;
    const Ref<IngameItem> item = other.GetComponent<IngameItem>();
    if (!item || !IsCollectible(item->GetItemType())) return;
    // The ship must get the item first, since Destroy sends it back to its pool.
    m_Fighter->OnGetItem(other.Self());
    item->Destroy();
}

}  // namespace q7
