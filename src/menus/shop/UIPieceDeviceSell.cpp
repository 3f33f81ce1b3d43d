/*
 * Counts down a day from the stored time of the last draw. When it runs out, new offers are
 * generated and each element view is given its slot in the list.
 */
#include "menus/shop/UIPieceDeviceSell.h"

#include "core/framework/Utilss.h"
#include "data/profile/ProfileManager.h"
#include "menus/common/MenuTools.h"
#include "menus/shop/UIPieceElement.h"

namespace q7 {

void UIPieceDeviceSell::Describe(Fields& fields) {
    fields("m_ListElement", m_ListElement);
    fields("m_TxtCooldown", m_TxtCooldown);
}

void UIPieceDeviceSell::OnEnable() {
    m_TimeSellBegin = Profile().GetDateTimeSellPieceDevice();
}

void UIPieceDeviceSell::OnFrame() {
    if (Self().SiblingIndex() != 0) Self().SetAsFirstSibling();
    const DateTime now = Platform::Now();
    // Offers drawn 23 hours ago leave 86400 - 82800 = 3600 seconds.
    const double remaining = DateTime::kSecondsPerDay - now.SecondsSince(m_TimeSellBegin);
    if (remaining > 0) {
        m_TxtCooldown->SetText(Utilss::GetTextCoolDown(remaining));
        return;
    }
    // The member restarts the countdown for the next frame, the profile keeps the time for the
    // next OnEnable.
    m_TimeSellBegin = now;
    Profile().SetDateTimeSellPieceDevice(now);
    ProfileManager::Instance()->GenerateDevicePieceToSell();
    // Comes after the draw, as the views read the new list by slot.
    Load();
}

void UIPieceDeviceSell::Load() {
    for (size_t slot = 0; slot < m_ListElement.size(); ++slot) m_ListElement[slot]->Setup(slot);
}

}  // namespace q7
