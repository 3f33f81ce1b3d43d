/*
 * Turns UTF-8 into code points and back, capitalizes, cuts up and parses text. ToUpper goes
 * through DecodeUtf8, looks up one letter at a time and encodes the result again. The cutting and
 * placeholder functions work on bytes, which suits UTF-8 because an ASCII byte never occurs inside
 * a longer character. Trimmed and FirstPieces return views into the caller's text, which must
 * outlive them, while Split returns copies.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace q7 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Lower-case letters from `first` to `last`, every `stride`th, whose capitals lie `offset` away.
struct CaseRange {
    char32_t first;
    char32_t last;
    int offset;
    char32_t stride = 1;
};

// With a stride of 2, small letters and capitals alternate, so a capital inside such a range fails
// the remainder test and stays as it is. The gaps are deliberate: ÷ lies between ö and ø, and ς
// has no capital 32 places below it, so it is found among the irregular letters.
constexpr CaseRange kCaseRanges[] = {
    {U'a', U'z', -32},   {U'à', U'ö', -32},   {U'ø', U'þ', -32},   {U'ā', U'į', -1, 2}, {U'ĳ', U'ķ', -1, 2},
    {U'ĺ', U'ň', -1, 2}, {U'ŋ', U'ŷ', -1, 2}, {U'ź', U'ž', -1, 2}, {U'α', U'ρ', -32},   {U'σ', U'ϋ', -32},
    {U'а', U'я', -32},   {U'ѐ', U'џ', -80},   {U'ḁ', U'ẕ', -1, 2}, {U'ạ', U'ỿ', -1, 2},
};

/// Greek written in capitals drops its accents.
constexpr std::u32string_view kIrregular = U"ÿıơưςάέήίόύώΐΰΆΈΉΊΌΎΏ";
constexpr std::u32string_view kIrregularCapitals = U"ŸIƠƯΣΑΕΗΙΟΥΩΪΫΑΕΗΙΟΥΩ";
static_assert(kIrregular.size() == kIrregularCapitals.size());

char32_t Capital(char32_t letter) {
    for (const CaseRange& range : kCaseRanges) {
        if (letter >= range.first && letter <= range.last && (letter - range.first) % range.stride == 0) {
            return static_cast<char32_t>(static_cast<int>(letter) + range.offset);
        }
    }
    // A letter in neither table is returned unchanged, which covers digits, signs and most
    // capitals.
    const size_t irregular = kIrregular.find(letter);
    return irregular == std::u32string_view::npos ? letter : kIrregularCapitals[irregular];
}

/// Takes one character off the front; of a broken one, only what belongs to it.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xC1 cannot start a valid character, and leads above 0xF4 would exceed U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload: five bits with one following byte, four with two, three
    // with three. For é, C3 A9, that gives 3, and then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3Fu >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte is left in the text, so a valid character right after a broken one is
        // still read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest code that needs this many following bytes. E0 80 80 decodes to 0, below 0x800,
    // and so counts as broken.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[following] || code > 0x10FFFF || isSurrogate ? kReplacement : code;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus but no plus. The check for "+-" keeps "+-5" from passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end must be reached: "2.5"
    // read as an int stops at the dot and is refused. The finite test turns away "inf" and "nan",
    // which from_chars reads as floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The lead takes the bits above the following bytes, six for each of those. 0xE9 gives
        // 0xC0 | 3 = C3, and the loop then adds 0x80 | 0x29 = A9.
        encoded += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

std::string ToUpper(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    std::ranges::transform(letters, letters.begin(), Capital);
    return EncodeUtf8(letters);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text yield one empty piece, and "a," yield "a" and
    // "".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::vector<std::string_view> FirstPieces(std::string_view text, char separator, size_t most) {
    std::vector<std::string_view> pieces;
    while (pieces.size() < most) {
        const size_t end = text.find(separator);
        // Without a further separator `end` is npos, and substr takes all that is left. "a,b,c"
        // with `most` 2 gives "a" and "b"; the rest is dropped, not joined to the last piece.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

// Goes over the pattern once, so braces inside an inserted value are not filled in turn. An index
// is a single digit: "{10}" stays as written, and so does "{2}" when there are two values.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool isBraced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const int index = isBraced ? pattern[i + 1] - '0' : -1;
        if (index >= 0 && index < std::ssize(values)) {
            text += std::data(values)[index];
            // Together with the loop's own step this skips all three characters of the
            // placeholder.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace q7
