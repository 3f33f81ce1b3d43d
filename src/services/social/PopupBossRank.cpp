/*
 * Destroys the rows whenever the popup is disabled, so each opening needs them added again.
 */
#include "services/social/PopupBossRank.h"

#include "engine/scene/Fields.h"
#include "services/Widgets.h"

namespace q7 {

void PopupBossRank::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_RowParent", m_RowParent);
}

void PopupBossRank::OnDisable() {
    DestroyChildren(m_RowParent);
}

}  // namespace q7
