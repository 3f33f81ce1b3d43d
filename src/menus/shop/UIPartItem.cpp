/*
 * Keeps its own copy of a part's level next to the profile's. Setup fills that copy, and Upgrade
 * raises both by one, redraws the row and announces "UpdatePrice".
 */
#include "menus/shop/UIPartItem.h"

#include "data/profile/ProfileManager.h"
#include "menus/common/MenuTools.h"

namespace q7 {

void UIPartItem::Describe(Fields& fields) {
    fields("m_LabelLevel", m_LabelLevel);
    fields("m_ButtonUp", m_ButtonUp);
    fields("m_ButtonDown", m_ButtonDown);
    fields("_IsSelected", _IsSelected);
    fields.Method("Upgrade", this, &UIPartItem::Upgrade);
}

void UIPartItem::Setup(int id, int level, int maxLevel, PartType type) {
    m_ID = id;
    m_Level = level;
    m_MaxLevel = maxLevel;
    m_PartType = type;
    Refresh();
}

// Tests no limit itself; it relies on Refresh having disabled the up button at m_MaxLevel.
void UIPartItem::Upgrade() {
    ++m_Level;
    ProfileManager::Instance()->UpgradePart(m_ID, m_PartType);
    Refresh();
    EventManager::TriggerEvent("UpdatePrice");
}

void UIPartItem::Refresh() {
    m_LabelLevel->SetNumber(m_Level);
    m_ButtonUp->interactable = m_Level != m_MaxLevel;
    m_ButtonDown->interactable = m_Level != 1;
}

}  // namespace q7
