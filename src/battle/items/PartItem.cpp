/*
 * Dresses one item as a main ship, sub-ship or core power part. SetPart stores the id and type,
 * and UpdateImage then picks the border, particles, sorting order and sprite from them, partly
 * through a table indexed by type. Both ways out, collected or lost, go through Destroy, which
 * also takes the part off the manager's list.
 */
#include "battle/items/PartItem.h"

#include "battle/items/ItemManager.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kLostMainShipCooldown = 30;

struct Look {
    const char* spritePrefix;
    int sortingOrder;
    float auraHeight;
};

/// By PartType.
constexpr std::array<Look, 3> kLooks{{{"M", 11, 0}, {"F", 6, 0.13f}, {"S", 8, 0}}};

}  // namespace

void PartItem::Describe(Fields& fields) {
    IngameItem::Describe(fields);
    fields("m_AuraItem", m_AuraItem);
    fields("m_SparkParticle", m_SparkParticle);
    fields("m_GlowParticle", m_GlowParticle);
    fields("m_BorderShipItem", m_BorderShipItem);
    fields("m_BorderSubShip", m_BorderSubShip);
    fields("m_BorderPowerCore", m_BorderPowerCore);
    fields("m_PowerCoreCircleSprites", m_PowerCoreCircleSprites);
}

void PartItem::Init() {
    IngameItem::Init();
    m_ItemType = ItemType::FIGHER_PART;
    // Gathered once here, so that UpdateImage need not search the children for each new part.
    m_PowerCoreCircles = m_BorderPowerCore->GetComponentsInChildren<SpriteRenderer>(true);
}

void PartItem::Destroy() {
    ItemManager::Instance()->RemoveActivePartItem(this);
    IngameItem::Destroy();
}

void PartItem::OnLost() {
    // A collected part goes straight to Destroy and does not pass here.
    if (m_PartType == PartType::MAIN) GameManager::Instance()->SetDropMainWeaponCooldown(kLostMainShipCooldown);
    Destroy();
}

void PartItem::SetPart(int id, PartType type) {
    SetPartID(id);
    SetPartType(type);
    // Must come last, because it reads both fields. Calling a setter alone leaves the old picture.
    UpdateImage();
}

void PartItem::UpdateImage() {
    // A type without a row makes at throw, so a new PartType needs a row in kLooks.
    const Look& look = kLooks.at(static_cast<size_t>(m_PartType));
    const bool isCore = m_PartType == PartType::COREPOWER;

    m_AuraItem->SetLocalPosition({0, look.auraHeight, 0});
    m_BorderShipItem->SetActive(m_PartType == PartType::MAIN);
    m_BorderSubShip->SetActive(m_PartType == PartType::SUB);
    m_BorderPowerCore->SetActive(isCore);
    // Core ids start at 1 and the sprites at 0, so id 3 takes sprite 2. An id outside the list
    // leaves the circles unchanged.
    if (isCore && m_MachineID >= 1 && m_MachineID <= std::ssize(m_PowerCoreCircleSprites)) {
        for (const auto& circle : m_PowerCoreCircles) circle->sprite = m_PowerCoreCircleSprites[m_MachineID - 1];
    }
    // The glow is hidden for the other types, so they simply pass 1.
    m_GlowParticle->color = Catalogue().GetAuraItemColor(isCore ? m_MachineID : 1);
    m_GlowParticle->SetActive(isCore);
    m_SparkParticle->SetActive(!isCore);
    m_SpriteRenderer->Self().SetSortingOrder(look.sortingOrder);
    // The first row with id 3 gives "M3".
    ShowSprite(look.spritePrefix + std::to_string(m_MachineID));
}

}  // namespace q7
