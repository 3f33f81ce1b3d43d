#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ItemPackage.h"

namespace q7 {

/// The store's id for one of our products, such as "pack1".
inline std::string ProductID(std::string_view name) {
    return "com.vornelcraft.quellan7.iap." + std::string(name);
}

/// A pack sold in the shop for real money.
struct IAPPackage {
    void SetPrice(std::string defaultText, std::string saleText);
    void SetCooldownTime(int days) { cooldownTime = days; }
    void SetSalePercent(int percent) { salePercent = percent; }
    void AddItemPackages(const ItemPackage& package) { m_ItemPackages.push_back(package); }

    int GetID() const { return packID; }
    std::string GetTitle() const;
    std::string GetDescription() const;
    int GetCooldownTime() const { return cooldownTime; }
    int GetSalePercent() const { return salePercent; }
    const std::string& GetCurrentPrice() const { return isConnectedToStore ? localizedPriceString : defaultPrice; }
    const std::string& GetSalePrice() const { return isSale ? localizedPriceString : GetCurrentPrice(); }
    int GetGoldEarn() const { return isDouble ? gold * 2 : gold; }
    /// The gems as advertised; GetCurrentGemEarn() is what a purchase pays now.
    int GetGemEarn() const;
    int GetCurrentGemEarn() const { return isDouble ? diamond * 2 : diamond; }
    int GetTotalEarn() const;
    int GetVipPoint() const { return vipPoint; }
    const std::vector<ItemPackage>& GetItemPacks() const { return m_ItemPackages; }
    bool IsDouble() const { return isDouble; }
    bool IsSubscription() const { return iapType == IAP_TYPE::SUBCRIPTION; }
    /// A subscription's gift on purchase and its daily gift; empty for a pack that lacks them.
    ItemPackage GetOnetimeSubGift() const;
    ItemPackage GetDailySubRewards() const;

    int packID = 0;
    std::string productID;
    std::string defaultPrice;  ///< Shown until the store has answered.
    std::string currencyCode = "USD";
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string salePrice;
    int salePercent = 0;
    int diamond = 0;
    int gold = 0;
    int nameID = 0;
    int vipPoint = 0;
    int descriptionID = -1;
    int cooldownTime = 3;  ///< Days that a sale of this pack lasts.
    int subsTime = 0;      ///< Days that a subscription lasts.
    int totalSubEarn = 0;
    bool isConnectedToStore = false;
    bool isDouble = false;
    bool isSale = false;
    bool isEffectByK = false;  ///< Gem amounts are scaled by the store multiplier.
    std::string spriteName;
    IAP_TYPE iapType = IAP_TYPE::NORMAL;
    std::vector<ItemPackage> m_ItemPackages;
    SALE_TYPE saleType = SALE_TYPE::NONE;
};

/// Gold bought with gems.
struct TradingGoldPack {
    std::string GetTitle() const;
    int GetGoldEarn() const { return baseGold; }
    int GetGemPrice() const { return gemPrice; }

    int id = 0;
    int baseGold = 0;
    int gemPrice = 0;
    int nameID = 0;
    std::string spriteName;
};

}  // namespace q7
