/// Packs pictures into shared textures as they come, so that a scene holds only the art that it uses.
#pragma once

#include <functional>

#include "engine/render/SpriteData.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace q7 {

class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer);
    ~Atlas();

    /// Takes premultiplied pixels. `used` is the share of them that the sprite covers. Unless it is to be kept
    /// `whole`, a large opaque picture mostly of one colour, such as a star field, is kept as that colour and the
    /// parts that differ, in the shared pages: it can then be drawn only where it covers what lies below.
    SpriteData::Placement Add(const Pixels& pixels, Vec2 used, bool whole = false);
    /// Blending costs a software renderer about half of what it pays for a pixel, and an opaque picture needs none.
    static void SetBlending(SDL_Texture* texture, bool blends);
    /// The same for what is drawn without a texture.
    static void SetDrawBlending(SDL_Renderer* renderer, bool blends);
    void Clear();
    /// Not counting the pictures put aside while a picture was drawn.
    size_t TextureCount() const;

    /// While a picture is drawn. The driver keeps a texture that it has been given draws from until the picture is
    /// done, so a shared page that grew then would be held at both sizes at once: a picture that does not fit then
    /// gets a texture of its own instead, which costs less than the rows that the page would have grown by.
    bool drawing = false;

    /// Called before a shared page grows, which moves it to a bigger texture.
    std::function<void()> beforeGrowing;

private:
    struct Page;
    struct Copier;
    class TextureWork;
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    Texture NewTexture(glm::ivec2 size);
    /// A shared page is packed as if it were as tall as it may grow.
    Page& AddPage(glm::ivec2 size, bool shared);
    /// Makes the page at least `bottom` pixels tall, keeping what it holds.
    void Grow(Page& page, int bottom);
    /// A picture too big to share a page.
    SpriteData::Placement AddAlone(const Pixels& pixels, Vec2 used);
    /// Nothing unless the picture is one to keep as a colour and the parts that differ.
    std::optional<SpriteData::Placement> AddPatched(const Pixels& pixels, Vec2 used);

    SDL_Renderer* m_Renderer;
    /// Without it a page cannot grow, and is made as tall as it may be.
    std::unique_ptr<Copier> m_Copier;
    std::vector<std::unique_ptr<Page>> m_Pages;
};

}  // namespace q7
