/*
 * Checks how untrimmed text is held to limits: strings are cut by the bytes they take once written
 * as JSON, and documents are reduced to a shape while they are parsed. Input that nests too deep
 * or is not one whole JSON value is refused and leaves a null document.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/BoundedJson.h"

namespace q7 {
namespace {

using nlohmann::ordered_json;

TEST(BoundedJson, ATextIsCutBetweenCharactersAtTheBytesItIsWrittenIn) {
    struct Case {
        std::string text;
        size_t bytes;
        std::string kept;
    };
    // Sizes count escapes in ASCII output: a quote or newline takes 2 bytes, a control character
    // or the euro sign 6, and an emoji 12, as a surrogate pair. So a, then an emoji, needs 1 + 12
    // = 13 bytes, and at 12 only the a is kept.
    const Case cases[] = {
        {"abc", 2, "ab"},
        {"a\"b", 2, "a"},
        {"a\"b", 3, "a\""},
        {"\n\x01", 7, "\n"},
        {"\n\x01", 8, "\n\x01"},
        {"\u20ac\u20ac", 11, "\u20ac"},
        {"\u20ac\u20ac", 12, "\u20ac\u20ac"},
        {"a\U0001F600", 12, "a"},
        {"a\U0001F600", 13, "a\U0001F600"},
        {"\x7f", 5, ""},
        {"", 0, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WrittenStart(test.text, test.bytes), test.kept) << test.text << " in " << test.bytes;
        // As the document writes it, without its quotes.
        EXPECT_LE(ordered_json(test.kept).dump(-1, ' ', true).size() - 2, test.bytes) << test.text;
    }
}

TEST(BoundedJson, OnlyWhatTheShapeHoldsIsKept) {
    const JsonShape shape = JsonShape::Record({
        {"name", JsonShape::Value(3)},
        {"list", JsonShape::List(2, JsonShape::Value(1))},
        {"records", JsonShape::List(5, JsonShape::Record({{"id", JsonShape::Value(0)}}))},
    });
    struct Case {
        const char* text;
        const char* kept;
    };
    // A string is cut to its limit, while numbers and null pass whole even where the limit is 0.
    // An array or object where the shape expects something else stays as an empty one, and of a
    // repeated key the last value wins.
    const Case cases[] = {
        {R"({"name":"abcdef","other":{"name":1},"list":["xy",[1],{},3]})", R"({"name":"abc","list":["x",[]]})"},
        {R"({"records":[{"id":1,"more":[1,2]},{"id":2,"id":3},[],"id"]})", R"({"records":[{"id":1},{"id":3},[],""]})"},
        {R"({"name":[1,[2]],"list":{"a":1},"records":"x"})", R"({"name":[],"list":{},"records":""})"},
        {R"({"list":null,"name":-1.5,"records":[]})", R"({"list":null,"name":-1.5,"records":[]})"},
        {R"([{"name":1}])", R"([])"},
        {R"(7)", R"(7)"},
    };
    for (const Case& test : cases) {
        ordered_json document;
        ASSERT_TRUE(ParseBounded(test.text, shape, 4, document)) << test.text;
        // Members keep their order in ordered_json, so comparing the text checks the order too.
        EXPECT_EQ(document.dump(), ordered_json::parse(test.kept).dump()) << test.text;
    }
}

TEST(BoundedJson, NestingTooDeepAnywhereOrNoJsonIsRefused) {
    const JsonShape shape = JsonShape::Record({{"list", JsonShape::List(10, JsonShape::Value(10))}});
    ordered_json document;
    // The outer object counts as one level and the three arrays as three more, which just reaches
    // the limit of 4. Parts that the shape drops are counted as well.
    EXPECT_TRUE(ParseBounded(R"({"list":[[[1]]],"other":[[[1]]]})", shape, 4, document));
    for (const char* text : {R"({"list":[[[[1]]]]})", R"({"other":{"a":[[[1]]]}})", R"({"list":[1,)", "", "{} {}"}) {
        EXPECT_FALSE(ParseBounded(text, shape, 4, document)) << text;
        // The accepted text above filled the document, so null here shows that a refusal clears
        // it.
        EXPECT_TRUE(document.is_null());
    }
    // Ten million levels would exhaust the stack of a parser that recursed once for each.
    const std::string deep = std::string(10'000'000, '[') + std::string(10'000'000, ']');
    EXPECT_FALSE(ParseBounded(deep, shape, 4, document));
}

}  // namespace
}  // namespace q7
