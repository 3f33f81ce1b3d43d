#pragma once

#include <array>
#include <vector>

#include "data/Economy.h"

namespace q7 {

/// A price row: by part id for one upgrade level, or by level for one skill or card.
struct ShopPrice {
    int m_ID = 0;
    int m_Level = 0;
    std::vector<int> m_Price;
    std::vector<int> m_DiamondPrice;  ///< Kept from the table; gem prices are derived from the gold prices.
};

/// What unlocking and upgrading one part asks for.
struct UnlockCondition {
    int id = 0;
    int goldValue = 0;
    int gemValue = 0;
    int starValue = 0;
    std::array<int, 6> starUpgrade{};  ///< Stars needed for each tier of ten upgrade levels.
    int piecePrice = 0;                ///< Gold for one piece.
    CURRENCY_UNIT currencyType = CURRENCY_UNIT::GOLD;
};

}  // namespace q7
