/// What a Sprite handle points at: its measures, where its pixels come from and where the device has put them.
#pragma once

#include <optional>

#include "engine/render/Sprite.h"

struct SDL_Texture;

namespace q7 {

/// Rows of RGBA bytes, the top one first.
struct Pixels {
    /// Empty if the bytes are no PNG or JPEG picture of a sensible size, as `PictureFile` reads them. It touches no
    /// state of the engine.
    static Pixels Decode(std::string_view bytes);
    /// Writes a 24-bit PNG file, without the alpha. False if that fails.
    bool SaveRgb(const std::string& path) const;
    /// Each colour multiplied by its alpha, as the atlas keeps them.
    void Premultiply();
    /// Each block of 2 x 2 pixels averaged into one; a last odd row or column is averaged with itself.
    Pixels Halved() const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// A texture of the atlas. A page that grows moves to a bigger texture, and this follows it.
struct AtlasTexture {
    SDL_Texture* texture = nullptr;
    /// In texels.
    Vec2 size{1};
};

struct SpriteData {
    struct Placement {
        const AtlasTexture* page = nullptr;
        /// The top left and bottom right corners, in texels of the page.
        Bounds area;
        /// The placement is stale unless this is the device's generation.
        unsigned generation = 0;
        /// Alone in its texture and without a see-through pixel, so opaque colours may cover what lies below.
        bool opaque = false;
        /// Outside this part of the sprite's texture coordinates (y up) every pixel is clear, so nothing is drawn
        /// there.
        Bounds shown{Vec2(0), Vec2(1)};
        /// Of texture coordinates: the corners of the sprite, cut off at 45 degrees this far along its sides, are
        /// clear.
        Vec2 clearCorners{0};
        /// A large opaque picture mostly of one colour has no texture. It is kept as that colour, premultiplied, and
        /// the parts that differ, each placed as if the whole picture lay round it and shown only within its part.
        std::optional<Color> fill;
        std::vector<Placement> patches;
    };

    std::string name;
    Vec2 size{0};
    Vec2 pivot{0};
    Vec4 borders{0};

    /// Baked art is read from its file; any other sprite keeps its pixels, or only their alpha if it is white, as
    /// text is, with `pixels` then giving the size alone.
    std::string file;
    /// Art that a small window shows at half its size or less is baked so too, premultiplied, in this file; then
    /// `halfOf` is the size in pixels of the whole picture.
    std::string halfFile;
    glm::ivec2 halfOf{0};
    Pixels pixels;
    std::vector<uint8_t> whiteAlpha;

    Placement picture;
    Placement silhouette;
};

}  // namespace q7
