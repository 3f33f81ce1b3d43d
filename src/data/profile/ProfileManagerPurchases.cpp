// Packs bought for real money.

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/ui/GUIManager.h"
#include "core/ui/MyTipView.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/Platform.h"
#include "services/ads/AdsAll.h"

namespace q7 {
namespace {

// Takes a purchase from product id to granted goods. A request looks the product up and hands the
// store a callback; a successful answer looks it up again, grants the contents, records the
// purchase in the profile, saves, and only then raises the events. An unknown product or a refused
// purchase ends in the failure path, which leaves the profile alone. The subscription's daily gems
// are paid separately, when a gift is due.
constexpr float kTipSeconds = 2;
constexpr int kTextPremium = 778;
constexpr int kTextAdsRemoved = 508;

/// Null for a product that would give the buyer nothing, such as the double-gem sale.
const IAPPackage* FindProduct(const std::string& productID) {
    // The regular catalogue wins when both lists know the id; only a sale pack is checked for
    // contents.
    if (const IAPPackage* pack = Catalogue().GetIAPPackageByProductID(productID)) return pack;
    const IAPPackage* sale = Catalogue().GetSaleIAPPackageByProductID(productID);
    return sale && (sale->diamond > 0 || !sale->GetItemPacks().empty()) ? sale : nullptr;
}

void RemoveFullScreenAds(int gemsBought) {
    // Later gem packs stop here, so the tip and the analytics event go only with the purchase that
    // turns the ads off.
    if (AdsAll::IsRemoveAds()) return;
    MyTipView::ShowTips(GameText(kTextAdsRemoved), kTipSeconds);
    AdsAll::SetRemoveAds(true);
    Platform::Analytics().LogEvent("IAP", "Buy", std::to_string(gemsBought));
}

void Grant(ProfileManager& manager, const IAPPackage& pack) {
    PlayerProfile& profile = manager.GetMyProfile();
    // The order of the cases matters: double gold is matched by id before its gems are looked at,
    // and a pack with gems never reaches its item packs.
    if (pack.productID == ProductID("doublegold")) {
        profile.SetDoubleGoldEver(1);
    } else if (pack.diamond > 0) {
        manager.AddGem(pack.GetCurrentGemEarn(), CURRENCY_CHANNEL::IAP);
        // A sale pack with gems pays them but leaves the ads on.
        if (pack.iapType != IAP_TYPE::SALE_OFF) RemoveFullScreenAds(pack.GetCurrentGemEarn());
    } else if (pack.iapType == IAP_TYPE::STARTER_PACK && profile.IsBoughtProduct(pack.productID)) {
        // A starter pack's contents come once only.
        if (pack.productID == ProductID("starterpack3")) profile.m_HasRemoveAds = 1;
    } else {
        if (pack.IsSubscription()) profile.SetDefaultParts(1, 1, 1);
        for (const ItemPackage& item : pack.GetItemPacks()) manager.ProcessItemPack(item, PACK_SOURCE::IAP_PACKAGE);
        if (pack.IsSubscription()) profile.ActivePremiumSub1(true);
    }
}

}  // namespace

void ProfileManager::BuyIAPItem(const std::string& productID) {
    Log::Debug("Buy Iap {}", productID);
    const IAPPackage* pack = FindProduct(productID);
    if (!pack) return OnBuyIAPFail(productID);
    // Holds its own copy of the id and not the pack, which is looked up again on success.
    const auto answer = [this, productID](bool bought) {
        if (bought) {
            OnBuyIAPSuccess(productID);
        } else {
            OnBuyIAPFail(productID);
        }
    };
    // The subscription has no title of its own: it shares that of double gold.
    Platform::Store().Buy(productID, pack->IsSubscription() ? GameText(kTextPremium) : pack->GetTitle(),
                          {this, answer});
}

void ProfileManager::OnBuyIAPSuccess(const std::string& productID) {
    const IAPPackage* pack = FindProduct(productID);
    if (!pack) return OnBuyIAPFail(productID);
    // Comes before AddIAPBought, because Grant asks IsBoughtProduct to tell a repeated starter
    // pack from a first one. IsFirstBuy below is likewise asked before this purchase is recorded.
    Grant(*this, *pack);

    PlayerProfile& profile = *m_LocalProfile;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game->IsTestDevice() && profile.IsFirstBuy()) {
        game->m_AnalyticsManager->LogFirstInappPurchase(pack->packID, profile.GetLevelPass(),
                                                        profile.GetTotalPlayedGame(),
                                                        profile.GetPartLevelByID(1, PartType::MAIN));
    }
    profile.AddIAPBought(*pack);
    profile.AddVipPoint(pack->vipPoint);
    profile.SaveDataToLocal(false);
    // Raised after the save, so listeners find the goods already in the profile.
    for (const char* event : {"TurnOffLoading", "BuyIAPSuccessPack", "BuyIAPSuccess", "UpdateBox", "UpdateTickets"}) {
        EventManager::TriggerEvent(event);
    }
    Log::Debug("Buy Success");
}

void ProfileManager::OnBuyIAPFail(const std::string& productID) {
    // Searches the regular catalogue alone: a failed sale pack or unknown id is not logged, but
    // still raises both events.
    if (const IAPPackage* pack = Catalogue().GetIAPPackageByProductID(productID)) {
        GameManager::Instance()->m_AnalyticsManager->LogBuyIAPFail(std::to_string(pack->packID), pack->iapType);
    }
    EventManager::TriggerEvent("BuyIAPFail");
    EventManager::TriggerEvent("TurnOffLoading");
}

void ProfileManager::CheckingSubscriptionNewDay() {
    // Clears the flag even when a check below refuses the gift, so a second call pays nothing
    // until it is set again.
    const bool isDue = std::exchange(m_LocalProfile->m_IsSubscriptionGiftDue, false);
    const IAPPackage* subscription = Catalogue().GetIAPPackageByProductID(ProductID("premium1"));
    if (!isDue || !subscription || !m_LocalProfile->IsGoodToGetDailyPremiumSub1()) {
        Log::Debug("Not good to receive");
        return;
    }
    AddGem(subscription->GetDailySubRewards().GetAmount(), CURRENCY_CHANNEL::NONE);

    const Ref<GUIManager> gui = GUIManager::Instance();
    // The gems are already added, so a missing popup costs only the display.
    if (const auto popup = gui->GetUICanvasByID(UIID::DAILY_BENEFIT)) {
        popup->m_CloseCallback = {};
        gui->ShowUIPopup(popup, true);
    }
}

}  // namespace q7
