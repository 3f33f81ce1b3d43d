/*
 * Describes one card: its value and star requirement per level, its texts by id, and a link to a
 * price row kept elsewhere.
 */
#pragma once

#include <array>
#include <string>

#include "data/Economy.h"

namespace q7 {

struct ShopPrice;

/// A row of "Data/CardInfo". Levels count from 1.
struct CardInfo {
    static constexpr int kMaxLevel = 3;

    // Keeps the pointer without owning the row, so the row must outlive the card.
    void initShopPrice(const ShopPrice* row) { m_ShopPrice = row; }

    int GetID() const { return id; }
    const std::string& GetName() const { return name; }
    std::string GetTitle() const;
    std::string GetDescription() const;
    float GetValueByLevel(int level) const;
    int GetPrice(int level) const;
    int GetDiamondPrice(int level) const;
    int GetRequireStar(int level) const;
    const std::string& GetAttributeString() const { return attributeString; }
    int GetVip() const { return requireVip; }
    CURRENCY_UNIT GetCurrencyUnit() const { return currencyUnit; }

    int id = 0;
    std::string name;
    // One slot per level; slots that are not filled stay zero.
    std::array<float, kMaxLevel> cardValues{};
    std::array<int, kMaxLevel> requiredStars{};
    int requireVip = 0;
    int titleID = 0;
    int descriptionID = 0;
    std::string attributeString;  ///< The unit shown after a value, such as "%".
    CURRENCY_UNIT currencyUnit = CURRENCY_UNIT::BOTH;

private:
    // Null until initShopPrice is called.
    const ShopPrice* m_ShopPrice = nullptr;
};

}  // namespace q7
