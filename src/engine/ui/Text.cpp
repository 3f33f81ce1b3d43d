/*
 * Arranges a text for its rectangle and paints it glyph by glyph. Measuring and drawing both go
 * through Arranged, which keeps one Block until a setter calls Changed or the rectangle has
 * another size. A Block breaks lines in ems and scales them by the font size it settles on. With
 * fitWidth the text is first measured without limits and sets the rectangle's width itself.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/base/Strings.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/TextLines.h"

namespace q7 {
namespace {

// In ems. A line counts as one em high with its capitals in the middle, so that labels look centred in any font.
constexpr float kLinePitch = 1.2f;
constexpr float kBaseline = 0.84f;
constexpr Vec2 kShadowOffset{0, -0.07f};

constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.96f;
/// Canvas pixels by which a text may exceed its rectangle and still count as fitting.
constexpr float kSlack = 0.5f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace

/// The text as arranged for one size of rectangle.
struct Text::Block {
    Block(const Text& text, Vec2 rectangle) : room(rectangle), size(text.m_Size) {
        const std::u32string letters = DecodeUtf8(text.m_Upper ? ToUpper(text.m_Text) : text.m_Text);
        // Returning here leaves no lines and a zero extent, and keeps the divisions by size below
        // from meeting zero.
        if (letters.empty() || size <= 0) return;
        const float smallest = text.m_Shrink ? size * kSmallestShare : size;
        while (true) {
            // Lines are broken anew at each size: a room of 200 is about 5 ems wide at size 40,
            // but 10 at size 20. Spacing is divided by the unshrunk size, so it shrinks along with
            // the glyphs.
            lines = BreakLines(letters, Font::Named(text.m_Font), text.m_Spacing / text.m_Size,
                               text.m_Wrap ? (room.x + kSlack) / size : kUnlimited);
            const float width = std::ranges::max_element(lines, {}, &TextLine::width)->width;
            extent = size * Vec2(width, 1 + kLinePitch * static_cast<float>(lines.size() - 1));
            if (Fits() || size <= smallest) return;
            // From 40 the tries go 38.4, 36.9 and so on. The clamp makes the last one exactly 20,
            // which ends the loop even if the text still does not fit.
            size = std::max(size * kShrinkStep, smallest);
        }
    }

    bool Fits() const { return extent.x <= room.x + kSlack && extent.y <= room.y + kSlack; }

    Vec2 room;
    float size;
    Vec2 extent{0};
    std::vector<TextLine> lines;
};

// Defined here because destroying the unique_ptr needs the complete Block, which the header only
// declares.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", m_Text);
    fields("size", m_Size);
    fields("font", m_Font);
    fields("align", m_Align);
    fields("wrap", m_Wrap);
    fields("shrink", m_Shrink);
    fields("upper", m_Upper);
    fields("spacing", m_Spacing);
    fields("shadow", m_Shadow);
    fields("fitWidth", m_FitWidth);
    fields("maxWidth", m_MaxWidth);
}

void Text::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    Changed();
}

void Text::SetFont(std::string_view font) {
    if (font == m_Font) return;
    m_Font = font;
    Changed();
}

void Text::SetFontSize(float size) {
    m_Size = size;
    Changed();
}

// The Block stays valid, since the alignment is applied only in Draw.
void Text::SetAlign(TextAlign align) {
    m_Align = align;
}

Vec2 Text::MeasuredSize() {
    return Arranged().extent;
}
float Text::FittedSize() {
    return Arranged().size;
}

bool Text::Overflows() {
    return !Arranged().Fits();
}

void Text::Changed() {
    m_Block.reset();
    FitRect();
}

// A measured width of 123.2 becomes 124, or 100 if maxWidth is 100. A maxWidth of 0 sets no cap.
void Text::FitRect() {
    if (!m_FitWidth) return;
    const float width = std::ceil(Block(*this, Vec2(kUnlimited)).extent.x);
    Self().Rect().SetWidth(m_MaxWidth > 0 ? std::min(width, m_MaxWidth) : width);
}

const Text::Block& Text::Arranged() {
    const Vec2 room = Self().Rect().Size();
    if (!m_Block || m_Block->room != room) m_Block = std::make_unique<Block>(*this, room);
    return *m_Block;
}

void Text::Draw(Painter& painter, const Affine& world) {
    const Block& block = Arranged();
    const Bounds rectangle = Self().Rect().LocalBounds();
    // The shares of the spare room that go to the left and above.
    const Vec2 share = Vec2(static_cast<int>(m_Align) % 3, static_cast<int>(m_Align) / 3) * 0.5f;
    // Center is 4, which gives shares of (4 % 3, 4 / 3) * 0.5 = (0.5, 0.5). If the text is taller
    // than its room the spare height is negative, and a centred text spills equally over both
    // edges.
    const float top = rectangle.max.y - (block.room.y - block.extent.y) * share.y;

    const auto drawLines = [&](Vec2 offset, Color ink) {
        float baseline = top - kBaseline * block.size;
        for (const TextLine& line : block.lines) {
            const float left = rectangle.min.x + (block.room.x - line.width * block.size) * share.x;
            for (const auto& [glyph, x] : line.letters) {
                const GlyphPicture& picture = glyph->PictureFor(block.size);
                // Each letter has its own x, so skipping one without a picture still leaves its
                // gap.
                if (!picture.sprite) continue;
                const Vec2 pen = Vec2(left + x * block.size, baseline) + offset;
                painter.Rect(picture.sprite, world,
                             {pen + picture.bounds.min * block.size, pen + picture.bounds.max * block.size}, ink,
                             BlendOf(additive));
            }
            baseline -= kLinePitch * block.size;
        }
    };
    // Painted first so that it lies under the letters, and faded along with the text's own alpha.
    if (m_Shadow.a > 0) drawLines(kShadowOffset * block.size, m_Shadow.WithAlpha(m_Shadow.a * color.a));
    drawLines(Vec2(0), color);
}

}  // namespace q7
