// VIP ranks, the premium subscription and the rotating sale.

#include "core/framework/EventManager.h"
#include "core/framework/Utilss.h"
#include "data/Lookup.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/Platform.h"
#include "services/offers/OfferPhase.h"

namespace q7 {
namespace {

constexpr int kVipFreeSpinPeriod = 900;

constexpr int kPremiumDays = 10;
constexpr int kPremiumDiscountPercent = 15;
constexpr int kPremiumGames = 100;

constexpr int kFallbackSaleID = 6;

}  // namespace

// The rank is worked out afresh from the whole total, and must be set before the benefits are
// applied because they read m_VipRank. The sum saturates rather than overflowing.
void PlayerProfile::AddVipPoint(int points) {
    m_VipPoint = SaturatingAdd(m_VipPoint, points);
    m_VipRank = Catalogue().GetVipRank(m_VipPoint);
    ExecuteVipPermanentBenefit();
    EventManager::TriggerEvent("UpdateQuest");
}

// Runs after each gain of points, not only when the rank rises, so every step here sets a fixed
// value instead of adding to one. Ranks 4 and 5 give 15 lives, rank 6 and up 20; below rank 4 the
// maximum is left as it is.
void PlayerProfile::ExecuteVipPermanentBenefit() {
    if (IsGoodToReduceCooldownSpin()) m_FreeSpinReloadTime = 15;
    UpdateFreeSpinPeriod();
    UpdateMaxCarriableSuperBooster();
    if (m_VipRank >= 4) SetMaxLife(m_VipRank >= 6 ? 20 : 15);
    UpdateMaxReviveTime();
    UpdateMaxDailyTask();
    if (IsGoodToGetPermanentReselect()) m_PermanentReselect = 1;
}

void PlayerProfile::UpdateFreeSpinPeriod() {
    if (IsGoodToReduceCooldownSpin()) m_FreeSpinRefill.SetupRefillTime(kVipFreeSpinPeriod);
}

// Ranks 3 to 6 carry two of each, rank 7 three shields and two booms, rank 8 and up three of both.
// Below rank 3 the present limits stay.
void PlayerProfile::UpdateMaxCarriableSuperBooster() {
    if (m_VipRank < 3) return;
    m_MaxCarriableSuperShield = m_VipRank >= 7 ? 3 : 2;
    m_MaxCarriableSuperBoom = m_VipRank >= 8 ? 3 : 2;
}

void PlayerProfile::UpdateMaxDailyTask() {
    if (IsGoodToUnlockLastDailyQuest()) m_MaxDailyQuestAmount = 5;
}

// Ranks 5 to 8 give two revives, rank 9 and up three; a lower rank changes nothing.
void PlayerProfile::UpdateMaxReviveTime() {
    if (m_VipRank >= 5) m_MaxReviveTime = m_VipRank >= 9 ? 3 : 2;
}

/// Catches up on packs that were recorded without their points.
void PlayerProfile::UpdateVipPoint() {
    // Marked in one pass: a look-up of each place in the list would make a long list take minutes.
    std::vector<bool> isExecuted(m_BoughtPack.size());
    // Places come from saved data, so one outside the purchases is passed over instead of being
    // used as an index.
    for (const int place : m_ExecutedPack) {
        if (place >= 0 && std::cmp_less(place, isExecuted.size())) isExecuted[static_cast<size_t>(place)] = true;
    }
    for (int place = 0; place < std::ssize(m_BoughtPack); ++place) {
        const auto at = static_cast<size_t>(place);
        if (isExecuted[at]) continue;
        // By product first: a look-up by pack id would take the gun pack for the subscription.
        const IAPPackage* pack =
            at < m_BoughtProducts.size() ? Catalogue().GetIAPPackageByProductID(m_BoughtProducts[at]) : nullptr;
        // Used when the product is unknown or the product list is shorter than the purchases: with
        // five packs and three products, places 3 and 4 are looked up by pack id.
        if (!pack) pack = Catalogue().GetIAPPackByID(m_BoughtPack[at]);
        if (pack) AddVipPoint(pack->vipPoint);
        // Recorded even when no pack was found, so a second run neither grants points twice nor
        // searches for the same place again.
        m_ExecutedPack.push_back(place);
    }
}

// Card gifts skip the usual item processing: the card named by id2 is unlocked directly at its top
// level, which does nothing if that card is already held. An unknown rank gives nothing and is not
// marked as claimed.
void PlayerProfile::ClaimVip(int rank) {
    const VipPackage* package = Catalogue().GetVipPackageByRank(rank);
    if (!package) return;
    for (const ItemPackage& gift : package->GetPackage()) {
        if (gift.item == Item::CARD || gift.item == Item::RANDOM_CARD) {
            UnlockCard(gift.id2, CardInfo::kMaxLevel);
        } else {
            ProfileManager::Instance()->ProcessItemPack(gift, PACK_SOURCE::VIP);
        }
    }
    m_ClaimedVip.push_back(package->id);
    EventManager::TriggerEvent("UpdatePreBooster");
}

bool PlayerProfile::IsClaimedVip(int rank) const {
    return Contains(m_ClaimedVip, rank);
}

bool PlayerProfile::HasAnyVipToClaim() const {
    return std::ranges::any_of(Catalogue().m_VipPackages, [this](const VipPackage& rank) {
        return rank.id <= m_VipRank && !IsClaimedVip(rank.id);
    });
}

// A call that repeats the present state returns at once. Otherwise each repeated activation would
// push the expiry ten days on and grant another hundred games. Switching off clears the expiry and
// the discount but takes no games back.
void PlayerProfile::ActivePremiumSub1(bool active) {
    if (active == m_IsActivePremiumSub1) return;
    m_IsActivePremiumSub1 = active;
    m_UpgradeDiscountPer = active ? kPremiumDiscountPercent : 0;
    if (active) {
        m_PremiumSub1ExpiryDateTime = Platform::Now().AddDays(kPremiumDays);
        AddPremiumSelectGame(kPremiumGames);
    } else {
        m_PremiumSub1ExpiryDateTime.reset();
    }
}

// The flag alone is not enough: it can still be set after the expiry has passed, so the time is
// compared as well.
bool PlayerProfile::IsGoodToGetDailyPremiumSub1() const {
    return m_IsActivePremiumSub1 && m_PremiumSub1ExpiryDateTime && Platform::Now() < *m_PremiumSub1ExpiryDateTime;
}

// Without an expiry date, now is measured against itself, which gives a remaining time of zero.
std::string PlayerProfile::GetRemainingTimePremiumSub1() const {
    const DateTime now = Platform::Now();
    return Utilss::GetTextCoolDown(m_PremiumSub1ExpiryDateTime.value_or(now).SecondsSince(now));
}

void PlayerProfile::SetDefaultPart(int id, PartType type) {
    // Brings the list to three slots before one is written, with missing ones set to part 1: {4}
    // becomes {4, 1, 1}.
    m_DefaultUsingParts.resize(3, 1);
    if (int* part = ElementAt(m_DefaultUsingParts, static_cast<int>(type), "loadout slot")) *part = id;
}

// The result has three entries whatever is stored; while the default ship is not in use it is {1,
// 1, 1}.
std::vector<int> PlayerProfile::GetDefaultSelectedParts() const {
    std::vector<int> parts = IsGoodToUseDefaultShip() ? m_DefaultUsingParts : std::vector<int>();
    parts.resize(3, 1);
    return parts;
}

DateTime PlayerProfile::GetDateTimeOpenPack() {
    return OfferRotation::Load().start;
}

// Only the starter and sale phases are handled. A running starter phase is left alone, while a
// running sale is judged on each call. `rotation` was loaded before Begin, so the IsSale test
// still speaks of the phase that was current on entry, not of the one just begun.
void PlayerProfile::CheckPackSale() {
    const OfferRotation rotation = OfferRotation::Load();
    if (!rotation.IsStarter() && !rotation.IsSale()) return;
    const bool isOver = rotation.SecondsLeft() <= 0;
    if (isOver) OfferRotation::Begin(rotation.NextPhase());
    if (isOver || rotation.IsSale()) JudgeSalePackage();
}

// An id of -1 means that no sale has been chosen, so one is drawn at once whatever the start time
// says.
void PlayerProfile::JudgeSalePackage() {
    const bool isExpired = Platform::Now().SecondsSince(_SpecialOfferTimeBegin) >= GameData::GetSaleExpiredTime();
    if (_SaleIDCurrent == -1 || isExpired) CreateNewSale();
}

// With no sales in the catalogue the id becomes -1, which makes JudgeSalePackage try again on its
// next call. Otherwise the gem doubling follows the drawn pack: "pack_double" turns it on and any
// other pack turns it off.
void PlayerProfile::CreateNewSale() {
    const std::vector<IAPPackage>& sales = Catalogue().GetSaleIAPPackage();
    if (sales.empty()) {
        SetSalePackageID(-1);
    } else {
        const IAPPackage& pack = sales[static_cast<size_t>(Random::Range(0, static_cast<int>(sales.size())))];
        SetSalePackageID(pack.packID);
        if (pack.productID == "pack_double") {
            EnableDoubleGem();
        } else {
            DisableDoubleGem();
        }
        Platform::Settings().SetString(fmt::format("TimeNeedToShowPackSaleID{}", pack.packID),
                                       Platform::Now().AddDays(pack.GetCooldownTime()).ToText());
    }
    EventManager::TriggerEvent("UpdateOfferPack");
}

// Restarts the sale clock together with the id, even if the same pack is set again.
void PlayerProfile::SetSalePackageID(int packID) {
    _SaleIDCurrent = packID;
    _SpecialOfferTimeBegin = Platform::Now();
}

// This getter can change the profile: an id that is not among the catalogue's sales is replaced
// for good by the fallback, without restarting the sale clock.
int PlayerProfile::GetSaleIdCurrent() {
    if (!Catalogue().GetIAPPackageSaleByID(_SaleIDCurrent)) _SaleIDCurrent = kFallbackSaleID;
    return _SaleIDCurrent;
}

std::string PlayerProfile::GetSaleCooldownTime() {
    const double elapsed = Platform::Now().SecondsSince(_SpecialOfferTimeBegin);
    if (elapsed >= 0) return Utilss::GetTextCoolDown(GameData::GetSaleExpiredTime() - elapsed);
    // The clock has been set back.
    CreateNewSale();
    // The new sale starts now, so the next call has a countdown to show; this one returns an empty
    // text.
    return {};
}

// The profile's flag and the catalogue's gem packs are switched together and must stay in step.
void PlayerProfile::EnableDoubleGem() {
    m_IsDoubleFirstGem = true;
    Catalogue().SetDoubleForAllGemPack(true);
    SaveDataToLocal();
}

void PlayerProfile::DisableDoubleGem() {
    m_IsDoubleFirstGem = false;
    Catalogue().SetDoubleForAllGemPack(false);
}

}  // namespace q7
