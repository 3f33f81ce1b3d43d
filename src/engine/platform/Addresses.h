/// Checks for text from outside that is about to be fetched, opened or launched.
#pragma once

#include <string>
#include <string_view>

namespace q7 {

/// http:// or https://, without blanks or control characters.
bool IsWebAddress(std::string_view address);
/// A web address, or one with the store's scheme.
bool IsOpenableAddress(std::string_view address);
/// Letters, digits, '_' and '.' only.
bool IsPackageId(std::string_view package);
/// Percent-encodes the text as one segment of a path. Empty for "." and "..", which no encoding makes harmless.
std::string EncodePathSegment(std::string_view text);

}  // namespace q7
