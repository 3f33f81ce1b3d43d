/// Packs pictures into shared textures as they come, so that a scene holds only the art that it uses.
#pragma once

#include "engine/render/SpriteData.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace q7 {

class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer);
    ~Atlas();

    /// Takes premultiplied pixels. `used` is the share of them that the sprite covers.
    SpriteData::Placement Add(const Pixels& pixels, Vec2 used);
    /// Blending costs a software renderer about half of what it pays for a pixel, and an opaque picture needs none.
    static void SetBlending(SDL_Texture* texture, bool blends);
    void Clear();
    size_t TextureCount() const { return m_Pages.size(); }

private:
    struct Page;

    Page& AddPage(int width, int height);

    SDL_Renderer* m_Renderer;
    std::vector<std::unique_ptr<Page>> m_Pages;
};

}  // namespace q7
