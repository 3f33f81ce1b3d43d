// Gold, gems, tickets, bought packs and boosters.

#include "core/flow/GameManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "data/Lookup.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"

namespace q7 {
namespace {

// Zero and negative amounts leave the balance alone, so AddGold and AddDiamond cannot be used to
// spend.
int Credit(int& balance, int amount) {
    if (amount > 0) balance = SaturatingAdd(balance, amount);
    return balance;
}

// Booster types index their lists directly from zero, unlike levels and achievements. Callers test
// for null, the result for a type without an entry.
template <class List, class Type>
auto* Slot(List& stock, Type type) {
    return ElementAt(stock, static_cast<int>(type), "booster");
}

template <class List, class Type>
auto Stock(const List& stock, Type type) {
    return ValueAt(stock, static_cast<int>(type), "booster");
}

template <class Type>
void ReportUse(MissionTargetID target, Type type) {
    ProfileManager::Instance()->NotifOutsideQuest(target, std::to_string(static_cast<int>(type)));
}

}  // namespace

int PlayerProfile::AddGold(int amount) {
    return Credit(m_Gold, amount);
}
int PlayerProfile::AddDiamond(int amount) {
    return Credit(m_Diamond, amount);
}
int PlayerProfile::ConsumeGold(int amount) {
    // A price above the balance empties it: 30 gold less 50 leaves 0. ConsumeDiamond instead takes
    // nothing when the balance is too small.
    return m_Gold = std::max(m_Gold - amount, 0);
}

int PlayerProfile::ConsumeDiamond(int amount) {
    if (IsEnoughDiamond(amount)) m_Diamond -= amount;
    return m_Diamond;
}

void PlayerProfile::ConsumeRemainingSpin(int tickets) {
    if (m_RemainingSpinTime >= tickets) m_RemainingSpinTime -= tickets;
}

void PlayerProfile::AddIAPBought(const IAPPackage& pack) {
    // Holds the pack's place in m_BoughtPack, so it must be taken before the push below: with two
    // packs bought, the new one gets 2.
    m_ExecutedPack.push_back(static_cast<int>(m_BoughtPack.size()));
    m_BoughtPack.push_back(pack.packID);
    m_BoughtProducts.push_back(pack.productID);
}

bool PlayerProfile::IsBoughtPack(int packID) const {
    return Contains(m_BoughtPack, packID);
}

bool PlayerProfile::IsBoughtProduct(const std::string& productID) const {
    return Contains(m_BoughtProducts, productID);
}

// Fills in the product ids for packs that have none yet. Both lists run in parallel, so the
// product at a place belongs to the pack at that place.
void PlayerProfile::ReadOldPurchases() {
    // The subscription leaves these behind; an older save has nothing else to tell its pack id from the gun pack's.
    const bool hasSubscribed = m_IsActivePremiumSub1 || m_PremiumSub1ExpiryDateTime || m_TotalDefaultGame > 0;
    // Drops products without a pack; otherwise later purchases would land at different places in
    // the two lists.
    m_BoughtProducts.resize(std::min(m_BoughtProducts.size(), m_BoughtPack.size()));
    for (size_t place = m_BoughtProducts.size(); place < m_BoughtPack.size(); ++place) {
        const IAPPackage* product = nullptr;
        for (const IAPPackage& pack : Catalogue().GetIAPList()) {
            if (pack.packID != m_BoughtPack[place]) continue;
            // The first product with the pack id is kept as a fallback. A later one replaces it
            // only if its kind agrees with hasSubscribed, so the order of the catalogue does not
            // decide between a subscription and another pack.
            if (!product || pack.IsSubscription() == hasSubscribed) product = &pack;
        }
        // An unknown pack still gets an empty entry, which keeps the later places aligned.
        m_BoughtProducts.push_back(product ? product->productID : "");
    }
}

void PlayerProfile::AddPreBooster(PreBoosterType type, int amount) {
    int* owned = Slot(m_PreBoosters, type);
    if (!owned) return;
    *owned = SaturatingAdd(*owned, amount);
    GameManager::Instance()->m_AnalyticsManager->LogBuyBooster(static_cast<int>(type));
}

void PlayerProfile::ConsumePreBooster(PreBoosterType type) {
    int* owned = Slot(m_PreBoosters, type);
    if (!owned) return;
    ReportUse(MissionTargetID::USE_BOOSTER, type);
    --*owned;
}

int PlayerProfile::GetTotalPreBooster(PreBoosterType type) const {
    return Stock(m_PreBoosters, type);
}
bool PlayerProfile::IsUsingPreBooster(PreBoosterType type) const {
    return Stock(m_UsingPreBoost, type);
}

void PlayerProfile::UsePreBooster(PreBoosterType type, bool use) {
    if (bool* chosen = Slot(m_UsingPreBoost, type)) *chosen = use;
}

// Raises both the owned stock and the spare stock, from which ActiveSuperBooster draws.
void PlayerProfile::AddSuperPrebooster(SuperPreBoosterType type, int amount) {
    for (std::vector<int>* stock : {&m_SuperPreBooster, &m_TempSuperPreBooster}) {
        if (int* count = Slot(*stock, type)) *count = SaturatingAdd(*count, amount);
    }
}

// Moves boosters from spare to active, all or nothing, and leaves the owned stock as it is: 5
// spare and 2 asked for give 3 spare and 2 active.
void PlayerProfile::ActiveSuperBooster(SuperPreBoosterType type, int amount) {
    int* spare = Slot(m_TempSuperPreBooster, type);
    if (!spare || *spare < amount) return;
    *spare -= amount;
    m_UsingSuperPreBooster[type] = SaturatingAdd(m_UsingSuperPreBooster[type], amount);
}

void PlayerProfile::ClearActiveSuperBooster() {
    m_UsingSuperPreBooster = {{SuperPreBoosterType::SUPER_SHIELD, 0}, {SuperPreBoosterType::SUPER_BOOM, 0}};
    // Every owned booster becomes spare again, which undoes activations that were never consumed.
    m_TempSuperPreBooster = m_SuperPreBooster;
}

void PlayerProfile::ClearActiveSuperBooster(SuperPreBoosterType type) {
    int* spare = Slot(m_TempSuperPreBooster, type);
    if (!spare) return;
    *spare = Stock(m_SuperPreBooster, type);
    m_UsingSuperPreBooster[type] = 0;
}

void PlayerProfile::ConsumeSuperBooster(SuperPreBoosterType type, int amount) {
    // The carrying limit cuts the amount before the stock is checked: asking for 4 with a limit of
    // 2 takes 2, and owning 2 is enough.
    const int carried = std::min(amount, GetMaxCarriableSuperBooster(type));
    int* owned = Slot(m_SuperPreBooster, type);
    if (!owned || *owned < carried || carried <= 0) return;
    ReportUse(MissionTargetID::USE_SUPERBOOSTER, type);
    *owned -= carried;
}

void PlayerProfile::UseSuperBooster(SuperPreBoosterType type, int amount) {
    // A type that has no entry in the map is ignored, and the active count stops at zero.
    if (int* active = FindInMap(m_UsingSuperPreBooster, type)) *active = std::max(*active - amount, 0);
}

int PlayerProfile::GetMaxCarriableSuperBooster(SuperPreBoosterType type) const {
    if (type == SuperPreBoosterType::SUPER_SHIELD) return m_MaxCarriableSuperShield;
    return type == SuperPreBoosterType::SUPER_BOOM ? m_MaxCarriableSuperBoom : 1;
}

int PlayerProfile::GetTempSuperPreBooster(SuperPreBoosterType type) const {
    return Stock(m_TempSuperPreBooster, type);
}

}  // namespace q7
