/*
 * Tests outside text character by character for use as an address or a package name, and encodes
 * text for a path. The address tests build on one another through HasScheme, and none of the
 * functions keeps any state.
 */
#include "engine/platform/Addresses.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>

namespace q7 {
namespace {

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool HasScheme(std::string_view address, std::string_view scheme) {
    return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0 &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    return HasScheme(address, "http://") || HasScheme(address, "https://");
}

bool IsOpenableAddress(std::string_view address) {
    return IsWebAddress(address) || HasScheme(address, "market://");
}

bool IsPackageId(std::string_view package) {
    return !package.empty() &&
           std::ranges::all_of(package, [](char c) { return IsLetterOrDigit(c) || c == '_' || c == '.'; });
}

std::string EncodePathSegment(std::string_view text) {
    std::string encoded;
    if (text == "." || text == "..") return encoded;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            // The cast keeps bytes above 0x7f to two digits: "é" in UTF-8 becomes "%C3%A9", and
            // "a/b" becomes "a%2Fb".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace q7
