/// Helpers for UTF-8 text.
#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q7 {

/// Broken sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Latin with accents, Vietnamese, Greek and Cyrillic.
std::string ToUpper(std::string_view text);

std::string_view Trimmed(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
/// The first `most` pieces of `Split`, found without going through the rest of the text.
std::vector<std::string_view> FirstPieces(std::string_view text, char separator, size_t most);

/// Blanks and a sign are allowed; "2.5", "" and overflow are not.
std::optional<int> ParseInt(std::string_view text);
/// The same in every locale; finite numbers only.
std::optional<float> ParseFloat(std::string_view text);

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// Puts values into the {0}, {1}... of a translated text. Any other brace stays as it is.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FillPlaceholders(pattern, {fmt::format("{}", args)...});
}

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map whose `find` takes a string_view without allocating.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace q7
