#pragma once

#include <initializer_list>
#include <string>

namespace q7 {

/// The current language's text, or the empty text for an unknown id.
std::string GameText(int id);

/// The text with {0}, {1}... replaced by the numbers.
std::string FormatGameText(int id, std::initializer_list<int> numbers);

}  // namespace q7
