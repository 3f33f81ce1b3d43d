/// The names of types and enumerators, read from the compiler's function signatures.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace q7 {
namespace detail {

constexpr std::string_view LastArgumentName(std::string_view signature) {
    signature.remove_suffix(1);
    if (signature.find("= (") != std::string_view::npos) return {};
    return signature.substr(signature.find_last_of(": ") + 1);
}

template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <auto Value>
constexpr const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Values>
constexpr auto ValueSignatures(std::integer_sequence<int, Values...>) {
    return std::array{ValueSignature<static_cast<E>(Values)>()...};
}

}  // namespace detail

template <class T>
constexpr std::string_view TypeName() {
    return detail::LastArgumentName(detail::TypeSignature<T>());
}

inline constexpr int kNamedEnumValues = 64;

/// Empty for a value that has no name or lies outside 0..63.
template <class E>
std::string_view EnumName(E value) {
    static constexpr auto kSignatures = detail::ValueSignatures<E>(std::make_integer_sequence<int, kNamedEnumValues>());
    const auto index = static_cast<size_t>(value);
    return index < kSignatures.size() ? detail::LastArgumentName(kSignatures[index]) : std::string_view();
}

}  // namespace q7
