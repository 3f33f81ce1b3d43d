/*
 * Builds a tickable row for each delivered friend and reports the ids of the ticked ones. Opening
 * shows the login warning; OnLogin leads to OnLoggedIn, which shows the indicator, and
 * OnGetFriendSuccess replaces both with the friends panel. m_Rows mirrors the rows under
 * ListFriendInvite, and select-all and invite work from it, so the two have to change together.
 */
#include "services/social/PopupInviteFriends.h"

#include "core/flow/GameManager.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Widgets.h"

namespace q7 {

void FriendPlayerItem::Describe(Fields& fields) {
    fields("Avatar", Avatar);
    fields("DisplayName", DisplayName);
    fields("toogle", toogle);
    fields("ButtonWrap", ButtonWrap);
}

void FriendPlayerItem::OnFirstFrame() {
    // A click on ButtonWrap is passed on to the toggle, so it acts like a click on the toggle
    // itself.
    ButtonWrap->clicked.Add({toogle, &Toggle::OnClick});
}

void FriendPlayerItem::SetPlayerInfo(std::string id, std::string_view displayName) {
    SocialId = std::move(id);
    DisplayName->SetText(displayName);
}

void PopupInviteFriends::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("WarningLoggin", WarningLoggin);
    fields("m_Indicator", m_Indicator);
    fields("m_ButtonLogin", m_ButtonLogin);
    fields("m_FriendsPanel", m_FriendsPanel);
    fields("ListFriendInvite", ListFriendInvite);
    fields("m_SelectAll", m_SelectAll);
    fields("ItemFriend", ItemFriend);
    fields.Method("OnLogin", this, &PopupInviteFriends::OnLogin);
    fields.Method("OnSelectAll", this, &PopupInviteFriends::OnSelectAll);
    fields.Method("OnInvite", this, &PopupInviteFriends::OnInvite);
}

void PopupInviteFriends::OnEnable() {
    WarningLoggin->SetActive(true);
    m_Indicator->SetActive(false);
}

void PopupInviteFriends::OnDisable() {
    WarningLoggin->SetActive(false);
    // Reset with the rows, or the box could still be ticked over a new list whose rows are not.
    m_SelectAll->SetOn(false, false);
    // These references point at the rows destroyed on the next line, so none may stay behind for
    // OnSelectAll or OnInvite.
    m_Rows.clear();
    DestroyChildren(ListFriendInvite);
    m_FriendsPanel->SetActive(false);
    m_Indicator->SetActive(true);
}

void PopupInviteFriends::OnLogin() {
    ProfileManager::Instance()->LoginFacebook({this, &PopupInviteFriends::OnLoggedIn});
}

void PopupInviteFriends::OnLoggedIn() {
    m_Indicator->SetActive(true);
    // Stays hidden on later openings, since OnEnable and OnDisable leave this button alone.
    m_ButtonLogin->SetActive(false);
}

void PopupInviteFriends::OnGetFriendSuccess(const std::vector<SocialUserInfo>& friends) {
    Log::Debug("listFriends.Count {}", friends.size());
    for (const SocialUserInfo& user : friends) {
        const auto row = m_Rows.emplace_back(ItemFriend.Instantiate<FriendPlayerItem>(ListFriendInvite));
        row->SetPlayerInfo(user.Id, user.Name);
        GameManager::Instance()->GetProfilePicture(user.ProfileImageURL, row->Avatar);
    }
    m_FriendsPanel->SetActive(true);
    WarningLoggin->SetActive(false);
    m_Indicator->SetActive(false);
}

void PopupInviteFriends::OnGetFriendFail() {
    Log::Debug("Get friend failed");
}

void PopupInviteFriends::OnSelectAll() {
    // Copies the box's state instead of flipping each row: with one of three rows ticked,
    // switching it on gives three ticked, switching it off none.
    for (const Ref<FriendPlayerItem>& row : m_Rows) row->toogle->SetOn(m_SelectAll->IsOn());
}

// The ids follow the order of the rows, and with nothing ticked the result is an empty list.
std::vector<std::string> PopupInviteFriends::OnInvite() {
    std::vector<std::string> ids;
    for (const Ref<FriendPlayerItem>& row : m_Rows) {
        if (row->toogle->IsOn()) ids.push_back(row->SocialId);
    }
    return ids;
}

}  // namespace q7
