#pragma once

#include <array>
#include <string>

#include "data/ActorKinds.h"
#include "data/Economy.h"

namespace q7 {

struct ShopPrice;

/// A row of "Data/SkillInfo".
struct SkillInfo {
    static constexpr int kMaxLevel = 5;

    void initShopPrice(const ShopPrice* row) { m_ShopPrice = row; }

    std::string GetTitle() const;
    std::string GetDescription() const;
    /// Indexed by the level itself: the first column is never used, and levels 4 and 5 share the last.
    float GetValueByLevel(int level) const;
    int GetPrice(int level) const;
    int GetDiamondPrice(int level) const;
    CURRENCY_UNIT GetCurrencyUnit() const { return currencyUnit; }
    /// Whether the player owns the part the skill belongs to.
    bool IsGoodToUnlockSkill() const;
    /// "Requires", followed by the names of the required parts.
    std::string GetSubRequire() const;
    PartType GetRequiredType() const;

    int id = 0;
    std::string name;
    std::array<float, kMaxLevel> skillValues{};
    std::array<int, kMaxLevel> requiredStars{};
    int titleID = 0;
    int descriptionID = 0;
    int requiredSubShipID = -1;
    int requiredMainShipID = -1;
    int requiredCorePowerID = -1;
    CURRENCY_UNIT currencyUnit = CURRENCY_UNIT::BOTH;

private:
    const ShopPrice* m_ShopPrice = nullptr;
};

}  // namespace q7
