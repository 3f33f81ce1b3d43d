/// A font of assets/project.json: a chain of installed faces, named by family and style, in which each character is
/// looked for in order.
/// Lengths are in ems, so they hold at every size. Measuring needs no window.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace q7 {

class FontFile;

/// A character's picture, and where it lies from the pen's place on the baseline. A blank has no sprite.
struct GlyphPicture {
    Sprite sprite;
    Bounds bounds;
};

class Glyph {
public:
    /// The sizes, in pixels, at which glyphs are rasterised.
    static constexpr std::array kSizes{24, 32, 40, 48, 64, 80, 112, 160};

    /// Without a file it is an empty space.
    Glyph(FontFile* file, char32_t code);

    float Advance() const { return m_Advance; }
    float KerningAfter(const Glyph& previous) const;
    /// Made on first use, sharp enough for text of that size.
    const GlyphPicture& PictureFor(float size);

private:
    FontFile* m_File;
    char32_t m_Code;
    float m_Advance;
    std::array<std::optional<GlyphPicture>, kSizes.size()> m_Pictures;
};

class Font {
public:
    /// The empty name gives the default font; so does an unknown one, which is an error. It lives as long as the
    /// engine.
    static Font& Named(std::string_view name);

    /// Finds the installed faces of every font, as the first font named does, and throws, saying to install the
    /// `packages`, where a font has none: no word of it would be drawn.
    static void FindFaces(std::string_view packages);

    explicit Font(std::vector<FontFile*> files) : m_Files(std::move(files)) {}

    /// Whether one of its faces draws it. A face that claims a character but draws nothing is passed over.
    bool HasGlyph(char32_t code) const { return FileWith(code) != nullptr; }
    /// The first file's "missing" box for a character that no file has.
    Glyph& GlyphOf(char32_t code);

private:
    FontFile* FileWith(char32_t code) const;

    std::vector<FontFile*> m_Files;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

}  // namespace q7
