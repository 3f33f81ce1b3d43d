/*
 * Starts the downloads of profile pictures; the lookup by id only builds an address and passes it
 * to GetProfilePicture, and the image is filled by a routine.
 */
#include "core/flow/GameManager.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "services/Downloads.h"

namespace q7 {

void GameManager::GetProfilePicture(std::string address, Ref<Image> image) {
    Start(DownloadImage(std::move(address), image, "Get profile img 2: "));
}

void GameManager::GetProfilePictureById(std::string_view socialId, Ref<Image> image) {
    const std::string server = Platform::Service("socialGraphUrl");
    // Encoding keeps a slash or question mark in the id from changing the rest of the address.
    const std::string segment = EncodePathSegment(socialId);
    // With no service address or no id nothing is requested, and the image keeps what it shows.
    if (server.empty() || segment.empty()) return;
    GetProfilePicture(server + segment + "/picture?fields=picture.width(100).height(100)", image);
}

void GameManager::OnGetFriendSuccess(std::vector<SocialUserInfo> friends) {
    m_Friends = std::move(friends);
    for (const SocialUserInfo& user : m_Friends) {
        GetProfilePicture(user.ProfileImageURL, Template::Get("AvatarElement").Instantiate<Image>(this));
    }
}

void GameManager::OnGetFriendFail(std::string_view message) {
    Log::Debug("OnGetFriendFail {}", message);
}

}  // namespace q7
