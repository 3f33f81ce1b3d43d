/// The limits that the numbers of a saved profile are held to, and an addition that stops at the limit of an int.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace q7 {

/// Far more than play ever earns, and low enough that a few such counts still add up inside an int.
constexpr int kMostOfACount = 1'000'000'000;
/// Seconds and scores: far beyond a lifetime of play, and exact both in a double and in a 64-bit integer.
constexpr double kMostOfATotal = 1e12;

constexpr int Saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// `count` + `amount`, stopping at the limits of an int rather than running past them.
constexpr int SaturatingAdd(int count, int amount) {
    return Saturated(int64_t{count} + amount);
}

/// `amount` and `percent` percent of it more, the share cut toward zero.
constexpr int WithBonus(int amount, int percent) {
    return Saturated(amount + int64_t{percent} * amount / 100);
}

}  // namespace q7
