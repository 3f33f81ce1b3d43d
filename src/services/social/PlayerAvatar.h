/// Shows the player's picture as soon as the cache folder has one.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Image;

namespace AvatarTextureManager {

/// The picture in a file of the data folder, decoded once a run. Empty if it cannot be read.
Sprite LoadTexture(const std::string& path);

}  // namespace AvatarTextureManager

class PlayerAvatar : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetFacebookID(std::string id);
    void SetSprite(const Sprite& sprite);

private:
    void RequestLoad() { m_IsLoadRequested = true; }
    Routine Load();

    Ref<Image> m_Image;
    Sprite m_UnknowSprite;

    std::string m_SocialId;
    bool m_IsLoadRequested = false;
};

}  // namespace q7
