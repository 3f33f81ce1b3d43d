/// Lists the player's friends to tick for an invitation. Until a list is delivered it asks the player to log in.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Template.h"
#include "services/social/SocialUserInfo.h"

namespace q7 {

class Button;
class Image;
class Text;
class Toggle;

class FriendPlayerItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void SetPlayerInfo(std::string id, std::string_view displayName);

    std::string SocialId;
    Ref<Image> Avatar;
    Ref<Toggle> toogle;

private:
    Ref<Text> DisplayName;
    Ref<Button> ButtonWrap;
};

class PopupInviteFriends : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGetFriendSuccess(const std::vector<SocialUserInfo>& friends);
    void OnGetFriendFail();

    void OnLogin();
    void OnSelectAll();
    /// The ids of the ticked friends. Nothing is sent.
    std::vector<std::string> OnInvite();

private:
    void OnLoggedIn();

    Ref<SceneObject> WarningLoggin, m_Indicator, m_ButtonLogin;
    /// The list with its controls, and the rows' parent in it.
    Ref<SceneObject> m_FriendsPanel, ListFriendInvite;
    Ref<Toggle> m_SelectAll;
    Template ItemFriend;

    std::vector<Ref<FriendPlayerItem>> m_Rows;
};

}  // namespace q7
