/*
 * Checks fonts, line breaking and the Text component, from single glyphs up to a label in its
 * rectangle. The font tests look at glyph pictures directly, and the line tests call BreakLines
 * without any scene object. The label tests build a Text from a small template and then change its
 * content, to see that size and rectangle are worked out anew each time.
 */
#include <gmock/gmock.h>

#include "engine/render/Font.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLines.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using testing::ElementsAre;

class TextTest : public GameTest {
protected:
    // `fields` is pasted between the braces of the Text component, so it must be the inside of a
    // JSON object. The label's rectangle is 200 by 60.
    Ref<Text> MakeLabel(const std::string& fields) {
        OverrideAsset("templates/Probe.json",
                      R"({"rect": {"size": [200, 60]}, "components": {"Text": {)" + fields + "}}}");
        return Template::Get("Probe").Instantiate<Text>();
    }

    // maxWidth is a width and not a number of letters: six letters of "aa aa " go into a width of
    // 3.
    static std::vector<size_t> LineLengths(std::u32string_view text, float maxWidth) {
        std::vector<size_t> lengths;
        for (const TextLine& line : BreakLines(text, Font::Named(""), 0, maxWidth))
            lengths.push_back(line.letters.size());
        return lengths;
    }
};

TEST_F(TextTest, FontsCoverEveryLanguage) {
    for (const char* name : {"Main", "Sub"}) {
        for (const char32_t letter : std::u32string_view(U"AéΩЖệ战の한"))
            EXPECT_TRUE(Font::Named(name).HasGlyph(letter)) << name << int(letter);
        // A private-use code point, for which no glyph is expected; this shows that HasGlyph can
        // also say no.
        EXPECT_FALSE(Font::Named(name).HasGlyph(U'\U0010FFFD'));
    }
}

/// A glyph is white, so its picture keeps only the alpha of its pixels.
TEST_F(TextTest, AGlyphKeepsOnlyItsAlpha) {
    const Sprite sprite = Font::Named("").GlyphOf(U'W').PictureFor(40).sprite;
    ASSERT_TRUE(sprite);
    const SpriteData& data = *sprite.Data();
    EXPECT_TRUE(data.pixels.rgba.empty());
    // One alpha value for each pixel, in place of the full colours.
    EXPECT_EQ(data.whiteAlpha.size(), size_t(data.pixels.width) * size_t(data.pixels.height));
    EXPECT_GT(std::ranges::count(data.whiteAlpha, 255), 20) << "the strokes";
}

/// One face draws a font file at every size, so it is resized between glyphs of different sizes.
TEST_F(TextTest, GlyphsOfEachSizeKeepTheirSize) {
    Font& font = Font::Named("");
    const auto height = [&](char32_t code, float size) { return font.GlyphOf(code).PictureFor(size).sprite.Size().y; };
    const float large = height(U'H', 64);
    const float small = height(U'H', 40);
    EXPECT_NEAR(small / large, 40.0f / 64, 0.06f);
    // E is as tall as H but has not been drawn yet, so its height cannot come from the pictures
    // made for H.
    EXPECT_FLOAT_EQ(height(U'E', 64), large) << "after a smaller one";
    EXPECT_FLOAT_EQ(height(U'E', 40), small);
}

TEST_F(TextTest, LinesBreakAtBlanksAndBetweenIdeographs) {
    // The blank at a break still counts to its line, which makes "aa aa " 6 letters. A word that
    // is too wide stays whole, and an empty line is kept with length 0.
    EXPECT_THAT(LineLengths(U"aa aa aaaaaaaaaaaa\n\nb", 3), ElementsAre(6, 12, 0, 1));
    // The full stop would open the second line after four ideographs, so the fourth moves down
    // with it.
    EXPECT_THAT(LineLengths(U"戦闘開始。戦", 4.1f), ElementsAre(3, 3)) << "a full stop never begins a line";
    // A path too long for a line, such as a folder named in a notice, breaks after a slash; only where no blank serves.
    EXPECT_THAT(LineLengths(U"in /aaaa/aaaa/aaaa.", 4), ElementsAre(3, 6, 5, 5));
    // The pieces are "aa ", "10/10 " and "aa": with blanks to break at, the slash is left alone.
    EXPECT_THAT(LineLengths(U"aa 10/10 aa", 3.5f), ElementsAre(3, 6, 2));
}

TEST_F(TextTest, ShrinksToFitButNotBelowHalf) {
    const Ref<Text> label = MakeLabel(R"("text": "Achievements", "size": 50)");
    EXPECT_FALSE(label->Overflows());
    EXPECT_GT(label->MeasuredSize().x, 185);
    EXPECT_LT(label->FittedSize(), 50);
    // As high as one line of the fitted size, so the text has shrunk and not wrapped.
    EXPECT_NEAR(label->MeasuredSize().y, label->FittedSize(), 1e-3);
    label->SetText("Achievements beyond all measure");
    EXPECT_TRUE(label->Overflows());
    EXPECT_FLOAT_EQ(label->MeasuredSize().y, 25);
    // Half of the stated 50 is the floor; beyond that the text overflows.
    EXPECT_FLOAT_EQ(label->FittedSize(), 25);
    label->SetText("Ace");
    // Fitting starts from the stated size again, not from the last fitted one.
    EXPECT_FLOAT_EQ(label->FittedSize(), 50);
}

TEST_F(TextTest, RectangleFollowsTheTextUpToItsLimit) {
    const Ref<Text> label = MakeLabel(R"("text": "1", "fitWidth": true, "maxWidth": 150)");
    EXPECT_NEAR(label->Self().Rect().Size().x, label->MeasuredSize().x, 1);
    label->SetNumber(1234567890);
    EXPECT_EQ(label->Self().Rect().Size().x, 150);
    EXPECT_FALSE(label->Overflows());
}

}  // namespace
}  // namespace q7
