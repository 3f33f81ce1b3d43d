/// How much the endurance tests do. CI runs the short form; Q7_LONG=1 in the environment asks for the long one.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace q7 {

/// Only a value that means yes: Q7_LONG=0 or Q7_LONG=off keeps the short form.
inline bool IsLongForm() {
    const char* value = std::getenv("Q7_LONG");
    std::string word = value ? value : "";
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<const char*, 4> kYes{"1", "yes", "true", "on"};
    return std::ranges::find(kYes, word) != kYes.end();
}

inline int ShortOrLong(int shortForm, int longForm) {
    return IsLongForm() ? longForm : shortForm;
}

}  // namespace q7
