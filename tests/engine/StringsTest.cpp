/*
 * Checks the string helpers at their edges: UTF-8 in both directions, upper case, strict number
 * parsing, placeholders and splitting. The expected results are written out, except for
 * FirstPieces, which is measured against Split.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"

namespace q7 {
namespace {

TEST(Strings, Utf8RoundTripsAndSurvivesBrokenInput) {
    EXPECT_EQ(DecodeUtf8("aé戦🚀"), U"aé戦🚀");
    EXPECT_EQ(EncodeUtf8(U"aé戦🚀"), "aé戦🚀");
    // A stray byte, a letter cut short, an overlong form and a surrogate each become a single
    // U+FFFD, and the "!" behind them survives.
    for (const char* broken : {"\xff!", "\xe6\x88!", "\xe0\x80\x80!", "\xed\xa0\x80!"})
        EXPECT_EQ(DecodeUtf8(broken), U"\uFFFD!");
    EXPECT_EQ(DecodeUtf8("\xf0\x9f"), U"\uFFFD");
}

TEST(Strings, UpperCaseInEveryAlphabet) {
    EXPECT_EQ(ToUpper("œuf à 5÷2, missão"), "ŒUF À 5÷2, MISSÃO");
    EXPECT_EQ(ToUpper("đường Nhiệm vụ"), "ĐƯỜNG NHIỆM VỤ");
    EXPECT_EQ(ToUpper("Έξοδος"), "ΕΞΟΔΟΣ");
    EXPECT_EQ(ToUpper("щит ёж 戦"), "ЩИТ ЁЖ 戦");
}

TEST(Strings, NumbersAreStrict) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
    for (const char* text : {"", "2.5", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, PlaceholdersAndPieces) {
    // What is put in for {0} is not searched again, so the argument "{1}" stays as it is.
    EXPECT_EQ(FormatText("{1}-{0} {2} {x} {", "{1}", 7), "7-{1} {2} {x} {");
    EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
    for (const std::string_view text : {"", ",", "1,2", "1,2,3", ",a,,b,", "0,0,0,0"}) {
        for (size_t most = 0; most < 6; ++most) {
            // FirstPieces has to equal Split cut off after `most` pieces: ",a,,b," with 2 gives ""
            // and "a".
            std::vector<std::string> first = Split(text, ',');
            first.resize(std::min(first.size(), most));
            EXPECT_THAT(FirstPieces(text, ',', most), testing::ElementsAreArray(first)) << text << " " << most;
        }
    }
}

}  // namespace
}  // namespace q7
