/*
 * Splits a text at its line feeds, then takes lines off the front of each paragraph until nothing
 * is left. While TakeLine places glyphs it remembers the latest allowed break, and goes back to it
 * once a visible glyph crosses the limit. Each line starts again at x = 0 and points to the font's
 * glyphs instead of copying them.
 */
#include "engine/ui/TextLines.h"

#include "engine/render/Font.h"

namespace q7 {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】・ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

/// Korean is left out: it has blanks between its words.
bool IsWrittenWithoutBlanks(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// The order of the tests matters: a mark that may not begin a line stays with the text before it
// even across a blank, as in "Ready ?". Refusing a break before a blank leaves blanks at the end
// of the line.
bool CanBreak(char32_t before, char32_t after) {
    if (after == U' ' || kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (before == U' ') return true;
    return (IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after)) &&
           kNeverLast.find(before) == std::u32string_view::npos;
}

/// Where a word too long for a line may break: after a slash, as a path does.
bool CanBreakWithin(char32_t before, char32_t after) {
    return before == U'/' && after != U' ' && kNeverFirst.find(after) == std::u32string_view::npos;
}

/// Takes as much off the front of the text as fits on one line.
TextLine TakeLine(std::u32string_view& text, Font& font, float spacing, float maxWidth) {
    struct Break {
        size_t at = 0;
        float width = 0;
    };
    TextLine line;
    Break last;
    Break lastWithin;
    float pen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        Glyph& glyph = font.GlyphOf(text[i]);
        if (i > 0) {
            pen += spacing + glyph.KerningAfter(*line.letters.back().glyph);
            // line.width still ends at the last visible glyph here, so trailing blanks do not
            // count in the alignment.
            if (CanBreak(text[i - 1], text[i])) last = {i, line.width};
            if (CanBreakWithin(text[i - 1], text[i])) lastWithin = {i, line.width};
        }
        line.letters.push_back({&glyph, pen});
        pen += glyph.Advance();
        if (text[i] == U' ') continue;
        line.width = pen;
        // With every advance 1 and a limit of 4, "ab cd" reaches 5 at the d and goes back to {3,
        // 2}: the line keeps "ab " with width 2. An index of 0 means no break yet, so an overlong
        // word runs on to the next one.
        if (const Break& taken = last.at > 0 ? last : lastWithin; pen > maxWidth && taken.at > 0) {
            line.letters.resize(taken.at);
            line.width = taken.width;
            break;
        }
    }
    text.remove_prefix(line.letters.size());
    return line;
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, Font& font, float spacing, float maxWidth) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        // Also drops the line feed; the minimum covers a last paragraph that has none.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        // Runs at least once, so an empty paragraph still yields a blank line.
        do {
            lines.push_back(TakeLine(paragraph, font, spacing, maxWidth));
        } while (!paragraph.empty());
    }
    return lines;
}

}  // namespace q7
