/*
 * Gives fighting objects their entry in the entity registry and their health percentage.
 * Registering hands out a new id each time, and unregistering sets it back to -1.
 */
#include "core/entities/IngameObject.h"

#include "core/entities/IngameEntityManager.h"
#include "engine/scene/Fields.h"

namespace q7 {

void IngameObject::Describe(Fields& fields) {
    fields("m_IngameType", m_IngameType);
    fields("m_MaxHp", m_MaxHp);
    fields("m_HP", m_HP);
    fields("IsInSideCamera", IsInSideCamera);
}

void IngameObject::RegisterInScene() {
    IngameEntityManager& registry = *IngameEntityManager::Instance();
    // Drops an earlier registration while m_ID still leads to it; afterwards the old entry would
    // keep pointing at this object.
    registry.RemoveEntity(this);
    m_ID = registry.NextFreeID();
    registry.RegisterEntity(this);
}

void IngameObject::UnregisterInScene() {
    IngameEntityManager::Instance()->UnregisterEntity(this);
}

float IngameObject::GetCurrentHpPercentage() const {
    // Converting before the multiplication keeps the fraction, and a large m_HP times 100 cannot
    // overflow an int.
    return m_MaxHp > 0 ? static_cast<float>(m_HP) * 100 / static_cast<float>(m_MaxHp) : 0;
}

void DummyTarget::OnCreate() {
    Init();
    RegisterInScene();
}

}  // namespace q7
