#pragma once

#include <optional>
#include <string>

#include "data/ActorKinds.h"
#include "data/Economy.h"

namespace q7 {

/// One of the day's offers of pieces of a part.
struct DevicePiecePackage {
    void init(int partID, int pieces, int wholePrice, PartType type, CURRENCY_UNIT unit);
    std::string ToJsonString() const;
    /// None when the text is not an offer.
    static std::optional<DevicePiecePackage> FromJsonString(const std::string& text);

    int id = 0;
    PartType partType = PartType::MAIN;
    CURRENCY_UNIT currency = CURRENCY_UNIT::GOLD;
    int amount = 0;
    int price = 0;  ///< Of the whole offer.
    bool isBought = false;
};

}  // namespace q7
