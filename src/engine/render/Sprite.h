/// A handle to a picture: baked art by name, or an image decoded at run time. Pixels are loaded when first needed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace q7 {

struct SpriteData;

class Sprite {
public:
    Sprite() = default;

    /// Empty if there is none of that name.
    static Sprite Find(std::string_view name);
    /// Like Find, but a missing sprite is an error.
    static Sprite Get(std::string_view name);
    /// From PNG or JPEG bytes. Empty if they are broken or the picture is too large.
    static Sprite Decode(std::string_view bytes);

    /// From rows of RGBA bytes, top row first, not premultiplied. It is packed with the baked art.
    static Sprite FromPixels(int width, int height, std::vector<uint8_t> rgba);
    /// A white picture from the alpha of its pixels, a byte each, top row first. It keeps a quarter of the bytes.
    static Sprite FromWhiteAlpha(int width, int height, std::vector<uint8_t> alpha);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for an empty handle.
    const std::string& Name() const;
    /// In canvas pixels.
    Vec2 Size() const;
    /// In canvas pixels from the bottom left.
    Vec2 Pivot() const;
    /// The nine-slice borders: left, bottom, right, top. Zero for a plain sprite.
    Vec4 Borders() const;
    /// Puts the picture into the atlas now, so that the one in which it first shows need not wait while it is decoded.
    /// Without this it is decoded when it is first drawn.
    void Preload() const;

    SpriteData* Data() const { return m_Data.get(); }

private:
    explicit Sprite(std::shared_ptr<SpriteData> data) : m_Data(std::move(data)) {}

    std::shared_ptr<SpriteData> m_Data;
};

}  // namespace q7
