/// Reads a flat JSON object, a file of keys and plain values, in one pass that builds no tree: a nested object or list
/// is gone through without being kept, and a key or text past its bound is dropped as it is read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace q7 {

/// One value at the top of the object.
struct FlatJsonValue {
    /// `kOther` is anything else: null, an object, a list, or a text past its bound.
    enum class Kind { kOther, kSwitch, kInteger, kFloat, kText };

    Kind kind = Kind::kOther;
    bool isOn = false;
    /// A whole number beyond 64 bits is a float, as it is for the JSON library.
    int64_t integer = 0;
    double number = 0;
    std::string text;
};

struct FlatJsonBounds {
    /// Bytes of a key or a text, once read: a longer key is passed over with its value, a longer text is `kOther`.
    size_t mostKeyBytes = 0;
    size_t mostTextBytes = 0;
    /// Objects and lists inside one another, the top one included, past which the whole is refused. 0 for no limit.
    int mostNesting = 0;
    bool allowsComments = false;
};

enum class FlatJsonRead { kRead, kNoObject, kTooDeep };

/// Hands each key of the object that is within its bound, with its value, in the order of the text, a key given twice
/// once each time. Either may be moved from. Whatever it returns, what was handed may be only the start: on anything
/// but `kRead`, nothing of it holds.
FlatJsonRead ReadFlatJsonObject(std::string_view text, const FlatJsonBounds& bounds,
                                const std::function<void(std::string& key, FlatJsonValue& value)>& take);

}  // namespace q7
