/*
 * Gives each simple item its kind in Init, after the base class has run its own, while Setup gives
 * a coin or booster the values of one drop.
 */
#include "battle/items/Items.h"

#include "battle/items/ItemManager.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kCoinSpeed = 2;

}  // namespace

void MiscItem::Init() {
    IngameItem::Init();
    m_ItemType = ItemType::MISC;
    m_Speed = m_MaxSpeed = kCoinSpeed;
}

void MiscItem::Setup(MiscType type, int amount) {
    m_MiscType = type;
    m_Amount = amount;
    // Set again as in Init, so each Setup starts the coin at 2.
    m_Speed = m_MaxSpeed = kCoinSpeed;
    if (type == MiscType::GOLD) ShowSprite("Gold-2");
}

void PowerBoosterItem::Init() {
    IngameItem::Init();
    m_ItemType = ItemType::POWER_BOOSTER;
}

void PowerBoosterItem::Destroy() {
    // Without this, IsHasSuperBoosterItem would go on counting a booster that has left play.
    ItemManager::Instance()->RemoveActiveBooster(this);
    IngameItem::Destroy();
}

void PowerBoosterItem::Setup(int powerID) {
    m_PowerID = powerID;
    m_AbsorbTarget = nullptr;
    IsAbsorbing = false;
    // Any other id leaves the picture as it is.
    if (powerID == kBooster) ShowSprite("B");
    if (powerID == kSuperBooster) ShowSprite("SS");
}

void BossModeReward::Init() {
    IngameItem::Init();
    m_ItemType = ItemType::REWARD_BOSS_MODE_2;
}

void RecoveryItem::Describe(Fields& fields) {
    IngameItem::Describe(fields);
    fields("m_RecoveryPercentage", m_RecoveryPercentage);
}

void RecoveryItem::Init() {
    IngameItem::Init();
    m_ItemType = ItemType::RECOVERY;
}

}  // namespace q7
