/// The limits that a saved profile is held to, and an addition that stops at the limit of an int.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace q7 {

/// Far more than play ever earns, and low enough that a few such counts still add up inside an int.
constexpr int kMostOfACount = 1'000'000'000;
/// Seconds and scores: far beyond a lifetime of play, and exact both in a double and in a 64-bit integer.
constexpr double kMostOfATotal = 1e12;

/// A saved document is read no deeper than this: the profile's own go four levels deep.
constexpr int kMostNesting = 8;
/// The entries that a list of a saved document is read for, unless its key says fewer or more. Far more than any list
/// of the game holds.
constexpr size_t kMostListEntries = 1000;
/// The bytes that a text of a saved document is read for, as the document writes it: a date, a number, the stars or
/// the scores of a level.
constexpr size_t kMostTextBytes = 128;
/// The same for a name or an id: 1,024 characters of ASCII, 170 beyond it, 85 emoji.
constexpr size_t kMostNameBytes = 1024;
/// The same for the product id of a purchase.
constexpr size_t kMostProductBytes = 64;
/// The booster type or the level range of a quest.
constexpr size_t kMostQuestParameters = 2;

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
