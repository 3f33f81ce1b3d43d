/*
 * Loads the avatar file in a routine that checks once a frame until the file exists. The
 * "MyAvatarLoaded" event and SetFacebookID only raise a flag, which OnFrame turns into a load, so
 * several requests before one frame cost a single load.
 */
#include "services/social/PlayerAvatar.h"

#include "core/framework/EventManager.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/EngineLocal.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace q7 {
namespace {

struct AvatarCache {
    StringMap<Sprite> textures;
};

}  // namespace

Sprite AvatarTextureManager::LoadTexture(const std::string& path) {
    Sprite& texture = EngineLocal<AvatarCache>().textures[path];
    // An empty result is tried again on the next call, while a decoded picture stays even if the
    // file changes later.
    if (!texture) texture = Sprite::Decode(Platform::Files().Read(path).value_or(""));
    return texture;
}

void PlayerAvatar::Describe(Fields& fields) {
    fields("m_Image", m_Image);
    fields("m_UnknowSprite", m_UnknowSprite);
}

void PlayerAvatar::OnCreate() {
    EventManager::StartListening("MyAvatarLoaded", {this, &PlayerAvatar::RequestLoad});
}

void PlayerAvatar::OnFirstFrame() {
    SetFacebookID(ProfileManager::Instance()->GetFacebookID());
}

void PlayerAvatar::OnFrame() {
    if (!std::exchange(m_IsLoadRequested, false)) return;
    // The previous load may still be waiting for the file, and would otherwise run beside the new
    // one.
    StopAllRoutines();
    Start(Load());
}

void PlayerAvatar::SetFacebookID(std::string id) {
    m_SocialId = std::move(id);
    RequestLoad();
}

void PlayerAvatar::SetSprite(const Sprite& sprite) {
    m_Image->sprite = sprite;
}

Routine PlayerAvatar::Load() {
    // Other ids leave the current picture in place during the wait. The path below does not depend
    // on the id.
    if (m_SocialId == "myAvatar") SetSprite(m_UnknowSprite);
    const std::string path = ProfileManager::GetMyAvatarFilePath();
    while (!Platform::Files().Exists(path)) co_await WaitFrame();
    if (const Sprite picture = AvatarTextureManager::LoadTexture(path)) SetSprite(picture);
}

}  // namespace q7
