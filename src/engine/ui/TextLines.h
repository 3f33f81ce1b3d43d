/// Breaks a text into lines and places its glyphs along them. All lengths are in ems.
#pragma once

#include <string_view>
#include <vector>

namespace q7 {

class Font;
class Glyph;

struct TextLine {
    struct Letter {
        Glyph* glyph;
        float x;
    };

    std::vector<Letter> letters;
    float width = 0;
};

/// Breaks at line feeds; and, to stay within `maxWidth`, at blanks and between Chinese or Japanese characters.
/// A single word that is too long is broken after a slash, as a path is, or else left whole.
std::vector<TextLine> BreakLines(std::u32string_view text, Font& font, float spacing, float maxWidth);

}  // namespace q7
