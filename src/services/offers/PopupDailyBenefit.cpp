/*
 * Writes the remaining premium time afresh on every frame and opens the ship choice from a button.
 * PopupSubcription also passes OpenReselect to Setup as the callback, so that method has to stay
 * public.
 */
#include "services/offers/PopupDailyBenefit.h"

#include "battle/loadout/PopupReSelect.h"
#include "core/ui/GUIManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace q7 {

void PopupDailyBenefit::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonReselect", m_ButtonReselect);
    fields("m_ButtonClose", m_ButtonClose);
    fields("m_TextPremiumCooldown", m_TextPremiumCooldown);
}

void PopupDailyBenefit::OnCreate() {
    UICanvas::OnCreate();
    GUIManager::Instance()->AddClickEvent(m_ButtonClose, {this, &PopupDailyBenefit::OnClose});
    GUIManager::Instance()->AddClickEvent(m_ButtonReselect, {this, &PopupDailyBenefit::OpenReselect});
}

void PopupDailyBenefit::OnFrame() {
    m_TextPremiumCooldown->SetText(Profile().GetRemainingTimePremiumSub1());
}

void PopupDailyBenefit::OpenReselect() {
    const auto reselect = GUIManager::Instance()->GetUICanvasByID<PopupReSelect>(UIID::RESELECT);
    // The choice is set up before it is shown. This popup is not closed here.
    reselect->Setup();
    GUIManager::Instance()->ShowUIPopup(reselect, false);
}

}  // namespace q7
