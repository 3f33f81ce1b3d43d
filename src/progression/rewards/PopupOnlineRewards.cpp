/*
 * Shows the online time, refreshed every frame, and one reward row for each catalogue package.
 */
#include "progression/rewards/PopupOnlineRewards.h"

#include "core/framework/Utilss.h"
#include "progression/ScreenTools.h"
#include "progression/rewards/UIOnlineReward.h"

namespace q7 {

void PopupOnlineRewards::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_RowTemplate", m_RowTemplate);
    fields("m_PanelReward", m_PanelReward);
    fields("m_LabelCurrentTime", m_LabelCurrentTime);
    fields.Method("Setup", this, &PopupOnlineRewards::Setup);
}

void PopupOnlineRewards::OnCreate() {
    UICanvas::OnCreate();
    // Between these two events OnClose does nothing; a close requested then is dropped, not
    // postponed.
    EventManager::StartListening("LockPopup", {this, [this] { isLock = true; }});
    EventManager::StartListening("UnlockPopup", {this, [this] { isLock = false; }});
}

void PopupOnlineRewards::OnFrame() {
    m_LabelCurrentTime->SetText(Utilss::GetTextCoolDown2(Profile().GetCurrentOnlineTime()));
}

void PopupOnlineRewards::OnClose() {
    if (!isLock) UICanvas::OnClose();
}

void PopupOnlineRewards::Setup() {
    const std::vector<OnlinePackage>& packages = Catalogue().GetOnlinePackages();
    for (size_t i = 0; i < packages.size(); ++i) {
        // Rows are kept between calls, so a second Setup with the same five packages creates none
        // and only fills them again. Packages are counted from 0 here, but the rows are numbered
        // from 1.
        if (i == m_UIOnlineRewards.size())
            m_UIOnlineRewards.push_back(m_RowTemplate.Instantiate<UIOnlineReward>(m_PanelReward));
        m_UIOnlineRewards[i]->Setup(static_cast<int>(i) + 1, packages[i]);
    }
}

}  // namespace q7
