// What the shops sell, and at what price.

#include "core/flow/GameManager.h"
#include "data/Lookup.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Random.h"

namespace q7 {
namespace {

using enum Item;

// The fixed data of one store pack, turned into an IAPPackage by AddPack. Packs that sell items
// have 0 gems here and get their contents added by the loader.
struct PackRow {
    const char* product;
    int packID;
    int gems;
    int titleID;
    const char* price;
    int vipPoints;
    int icon;  ///< The number of an "ico-chest-" sprite; 0 for none.
};

// An amount of 0 marks an unused slot in a list of contents.
struct Contents {
    Item item = GOLD;
    int amount = 0;
};

constexpr PackRow kGemPacks[] = {
    {"pack6", 8, 12000, 114, "49.99$", 5000, 14}, {"pack5", 7, 4100, 113, "19.99$", 2000, 15},
    {"pack4", 6, 2000, 112, "9.99$", 1000, 16},   {"pack3", 5, 950, 111, "4.99$", 500, 18},
    {"pack2", 4, 350, 110, "1.99$", 200, 17},     {"pack1", 3, 150, 109, "0.99$", 100, 19},
};

constexpr std::pair<PackRow, Contents> kItemPacks[] = {
    {{"normalbox1", 12, 0, 214, "2.99$", 300, 12}, {NORMAL_BOX, 10}},
    {{"normalbox2", 16, 0, 219, "12.99$", 1300, 13}, {NORMAL_BOX, 50}},
    {{"epicbox1", 13, 0, 215, "5.99$", 600, 4}, {EPIC_BOX, 5}},
    {{"epicbox2", 15, 0, 220, "29.99$", 3000, 9}, {EPIC_BOX, 25}},
    {{"spinticket1", 14, 0, 217, "1.99$", 200, 10}, {SPIN_TICKET, 10}},
    {{"spinticket2", 17, 0, 221, "8.99$", 900, 11}, {SPIN_TICKET, 50}},
};

constexpr PackRow kDoubleGoldPack = {"doublegold", 2, 0, 66, "9.99$", 0, 6};
constexpr PackRow kSubscription = {"premium1", 18, 0, 66, "9.99$", 0, 0};
/// Saves store pack ids, so this one keeps the id that it shares with the subscription; saves tell the two apart by
/// their product ids.
constexpr PackRow kGunPack = {"gunpack1", 18, 0, 263, "14.99$", 200, 2};

// A starter pack with fewer than four contents leaves the last slots at amount 0, and LoadIAPPack
// passes over them; "starterpack2" has three.
struct StarterRow {
    PackRow pack;
    int descriptionID;
    int salePercent;
    Contents contents[4];
};

// clang-format off
constexpr StarterRow kStarterPacks[] = {
    {{"starterpack1", 9, 0, 146, "0.99$", 100, 7},   147, 80, {{GEM, 500}, {GOLD, 25000}, {SPIN_TICKET, 2}, {NORMAL_BOX, 2}}},
    {{"starterpack", 1, 0, 115, "2.99$", 300, 8},    119, 70, {{GEM, 1100}, {GOLD, 35000}, {SPIN_TICKET, 5}, {NORMAL_BOX, 4}}},
    {{"starterpack2", 10, 0, 157, "4.99$", 500, 3},  158, 60, {{GOLD, 150000}, {NORMAL_BOX, 5}, {EPIC_BOX, 1}}},
    {{"starterpack3", 11, 0, 143, "9.99$", 1000, 1}, 144, 50, {{GEM, 2200}, {GOLD, 150000}, {EPIC_BOX, 4}, {ALL_BOOSTER, 3}}},
};
// clang-format on

/// A sale pack has the pack id of the gem pack that it discounts.
constexpr PackRow kSalePacks[] = {
    {"pack_double", 19, 0, 114, "34.99$", 5000, 14},
    {"pack6sale", 8, 12000, 114, "34.99$", 5000, 14},
    {"pack5sale", 7, 4100, 113, "14.99$", 2000, 15},
    {"pack4sale", 6, 2000, 112, "6.99$", 1000, 14},
};

// The final 3 stands for the double-gold pack, the subscription and the gun pack, so the sum is 6
// + 6 + 4 + 3 = 19. Another single pack needs this number raised: growth beyond the reserved space
// would move the packs and leave the pointer lists dangling.
constexpr size_t kPackCount = std::size(kGemPacks) + std::size(kItemPacks) + std::size(kStarterPacks) + 3;
// The gold price of a piece for a part that has no row in its unlock table.
constexpr int kDefaultPiecePrice = 5000;

// Numbers are padded to two digits: 4 gives "ico-chest-04" and 14 gives "ico-chest-14".
std::string ChestIcon(int number) {
    return number == 0 ? "" : fmt::format("ico-chest-{:02}", number);
}

// Fills in what all packs have in common and returns the new pack for the caller to finish. The
// reference is good until the list next reallocates, so it may be kept as a pointer just where
// space was reserved beforehand. The same price text is passed twice to SetPrice, and isEffectByK
// starts as true; callers that need it otherwise change it afterwards.
IAPPackage& AddPack(std::vector<IAPPackage>& list, const PackRow& row, IAP_TYPE type = IAP_TYPE::NORMAL) {
    IAPPackage& pack = list.emplace_back();
    pack.packID = row.packID;
    pack.productID = ProductID(row.product);
    pack.diamond = row.gems;
    pack.nameID = row.titleID;
    pack.SetPrice(row.price, row.price);
    pack.vipPoint = row.vipPoints;
    pack.spriteName = ChestIcon(row.icon);
    pack.iapType = type;
    pack.isEffectByK = true;
    return pack;
}

// Sets the same flag on the contents that AddPack sets on the pack. Items added without this
// helper, such as REMOVE_ADS and FREE_RESELECT, do not get it from here.
ItemPackage Scaled(Contents contents) {
    ItemPackage package(contents.item, contents.amount);
    package.isEffectByK = true;
    return package;
}

// `Info` lets a caller build a derived kind of booster; the returned pointer then converts to the
// base type that the map stores.
template <class Info = PreBoosterPackageInfo>
std::unique_ptr<Info> Booster(int id, int amount, int price, float value, int titleID, int descriptionID) {
    auto info = std::make_unique<Info>();
    info->init(id, amount, price, value);
    info->TextID(titleID, descriptionID);
    return info;
}

// The one place that reads the upgrade prices, so HasShopPrice and GetShopPrice cannot disagree.
// Tables are keyed by level, and a row holds a price for each id, from 1: id 3 at level 10 is the
// row with key 10, index 2. A null result means that there is no such price.
const int* FindShopPrice(const GameData& data, int id, int level, PartType type) {
    if (type == PartType::NONE) return nullptr;
    // NONE has been ruled out above; whatever is neither MAIN nor SUB then reads the core power
    // table.
    const auto& table = type == PartType::MAIN  ? data.m_ShopMainShipPrices
                        : type == PartType::SUB ? data.m_ShopSubShipPrices
                                                : data.m_ShopCorPowerPrices;
    const ShopPrice* row = RequireInMap(table, level, "upgrade price for level");
    return row ? ElementAt(row->m_Price, id - 1, "upgrade price") : nullptr;
}

int PiecePrice(const std::vector<UnlockCondition>& table, int id) {
    const UnlockCondition* row = FindByID(table, id);
    return row ? row->piecePrice : kDefaultPiecePrice;
}

// Draws the number of pieces and the currency at random and prices the whole offer. Five pieces at
// 5000 gold cost 25000 when the currency is GOLD.
DevicePiecePackage DrawOffer(int id, PartType type, int goldPerPiece) {
    const auto [lowest, highest] = GameData::GetMinMaxPieceByID(id);
    const int amount = Random::Range(lowest, highest);
    const auto currency = static_cast<CURRENCY_UNIT>(Random::Range(0, 2));
    // The price of a single piece is converted before it is multiplied by the amount, so the total
    // is an exact multiple of the price per piece in either currency.
    const int each =
        currency == CURRENCY_UNIT::GOLD ? goldPerPiece : GameData::ConvertGoldPriceToGemPrice(goldPerPiece);
    DevicePiecePackage offer;
    offer.init(id, amount, amount * each, type, currency);
    return offer;
}

}  // namespace

// Rebuilds the main list and the two pointer lists that refer to it. LoadGunPack must follow each
// call, because clearing the list destroys the gun pack that m_IAPGunPackages points to.
void GameData::LoadIAPPack() {
    m_IAPPackages.clear();
    m_IAPGemPackages.clear();
    m_StarterPackages.clear();
    m_IAPPackages.reserve(kPackCount);  // The other lists point into this one.

    // The pointers refer to the elements of m_IAPPackages itself, so a later change to a gem pack
    // through either list is seen in both.
    for (const PackRow& row : kGemPacks) m_IAPGemPackages.push_back(&AddPack(m_IAPPackages, row));
    for (const auto& [row, contents] : kItemPacks) AddPack(m_IAPPackages, row).AddItemPackages(Scaled(contents));
    AddPack(m_IAPPackages, kDoubleGoldPack).isEffectByK = false;

    IAPPackage& subscription = AddPack(m_IAPPackages, kSubscription, IAP_TYPE::SUBCRIPTION);
    subscription.subsTime = 10;
    // This agrees with the two gem amounts below: 1000 + 10 * 300 = 4000. A change to one of these
    // figures calls for a look at the others.
    subscription.totalSubEarn = 4000;
    subscription.AddItemPackages(Scaled({GEM, 1000}));
    subscription.AddItemPackages(Scaled({GEM, 300}));

    for (const StarterRow& row : kStarterPacks) {
        IAPPackage& pack = AddPack(m_IAPPackages, row.pack, IAP_TYPE::STARTER_PACK);
        pack.descriptionID = row.descriptionID;
        pack.SetSalePercent(row.salePercent);
        for (const Contents& contents : row.contents) {
            if (contents.amount > 0) pack.AddItemPackages(Scaled(contents));
        }
        // Goes into every starter pack on top of its listed contents, which is why it is not in
        // the table.
        pack.AddItemPackages({REMOVE_ADS, 1});
        m_StarterPackages.push_back(&pack);
    }
}

// Sale packs live in their own list because they reuse pack ids. Id 8 is "pack6" in m_IAPPackages
// and "pack6sale" here, so callers have to choose the lookup that fits.
void GameData::LoadSaleIAPPackage() {
    m_IAPPackagesSale.clear();
    for (const PackRow& row : kSalePacks) {
        IAPPackage& pack = AddPack(m_IAPPackagesSale, row, IAP_TYPE::SALE_OFF);
        pack.saleType = SALE_TYPE::SALE;
        pack.SetSalePercent(30);
        // Of the sale rows, just "pack_double" has no gems, so this test picks it out. Giving
        // another sale row 0 gems would treat it as an event too.
        if (row.gems == 0) {
            // The double-gem sale is an event, not a product of the store.
            pack.productID = row.product;
            pack.isEffectByK = false;
        }
    }
}

// Runs once after each LoadIAPPack. It takes the last of the 19 reserved places; a second call
// without a reload in between would exceed them, and could move the packs from under the stored
// pointers.
void GameData::LoadGunPack() {
    IAPPackage& pack = AddPack(m_IAPPackages, kGunPack);
    // Replaces the two equal texts from AddPack: the second one is given here without the currency
    // sign.
    pack.SetPrice(kGunPack.price, "14.99");
    pack.isEffectByK = false;
    pack.m_ItemPackages.emplace_back().initPartPackage(MAIN_PART, 5);
    pack.m_ItemPackages.emplace_back().initPartPackage(SUB_PART, 4);
    pack.m_ItemPackages.emplace_back().initPartPackage(CORE_PART, 3);
    pack.AddItemPackages({FREE_RESELECT, 10});
    // Assigned and not appended, so the pointer from an earlier load is dropped.
    m_IAPGunPackages = {&pack};
}

void GameData::LoadTradingGoldPackage() {
    // The whole list is replaced, so reloading adds no duplicates. Larger trades give more gold
    // per gem: 7500 / 100 = 75 for id 1, up to 750000 / 5000 = 150 for id 6.
    m_TradingGoldPackages = {
        // id, gold, gems, title, icon
        {6, 750000, 5000, 114, ChestIcon(20)}, {5, 300000, 2500, 113, ChestIcon(21)},
        {4, 100000, 1000, 112, ChestIcon(22)}, {3, 45000, 500, 118, ChestIcon(25)},
        {2, 20000, 250, 117, ChestIcon(24)},   {1, 7500, 100, 116, ChestIcon(23)},
    };
}

void GameData::LoadPreBoosterPackage() {
    // id, amount, price, value, title, description
    m_PreBoosterPackageInfos[PreBoosterType::B_BOOSTER] = Booster(0, 3, 1000, 3, 68, 41);
    // Double coin is the one pre-booster built as the derived type. Assigning through the key
    // destroys the object of an earlier load, so pointers from GetPreBoosterPackagedInfo must not
    // be kept across a reload.
    m_PreBoosterPackageInfos[PreBoosterType::DOUBLE_COIN] =
        Booster<DoubleGoldBoosterPackageInfo>(1, 1, 5000, 2, 66, 42);
    m_PreBoosterPackageInfos[PreBoosterType::MAGNET] = Booster(2, 3, 3000, 1, 65, 43);
    m_PreBoosterPackageInfos[PreBoosterType::MAX_HP] = Booster(3, 3, 4500, 100, 67, 44);
}

// These ids start from 0 again, so an id alone does not tell a super booster from a normal one;
// the two kinds are kept in separate maps.
void GameData::LoadSuperPreBoosterPackage() {
    m_SuperPreBoosterPackageInfos[SuperPreBoosterType::SUPER_SHIELD] = Booster(0, 3, 5000, 5, 165, 166);
    m_SuperPreBoosterPackageInfos[SuperPreBoosterType::SUPER_BOOM] = Booster(1, 3, 7000, 1, 167, 168);
}

const IAPPackage* GameData::GetIAPPackByID(int packID) const {
    return FindBy(m_IAPPackages, &IAPPackage::packID, packID);
}

// The way to tell the gun pack from the subscription, which have the same pack id of 18.
const IAPPackage* GameData::GetIAPPackageByProductID(const std::string& productID) const {
    return FindBy(m_IAPPackages, &IAPPackage::productID, productID);
}

const IAPPackage* GameData::GetIAPPackageSaleByID(int packID) const {
    return FindBy(m_IAPPackagesSale, &IAPPackage::packID, packID);
}

const IAPPackage* GameData::GetSaleIAPPackageByProductID(const std::string& productID) const {
    return FindBy(m_IAPPackagesSale, &IAPPackage::productID, productID);
}

const TradingGoldPack* GameData::GetTradingGoldPackage(int id) const {
    return FindByID(m_TradingGoldPackages, id);
}

// This can clear isDouble but never sets it. After SetDoubleForAllGemPack(true) it has to run
// again, or packs that were already bought would be shown as double.
void GameData::UpdateIAPPackageState() {
    for (IAPPackage& pack : m_IAPPackages) {
        if (Profile().IsBoughtPack(pack.packID)) pack.isDouble = false;
    }
}

void GameData::SetDoubleForAllGemPack(bool isDouble) {
    for (IAPPackage* pack : m_IAPGemPackages) pack->isDouble = isDouble;
}

// Separates "no price" from a price of 0, which GetShopPrice cannot do: it returns 0 in both
// cases. A price column that is absent from the table is read as 0 and does count as a price.
bool GameData::HasShopPrice(int id, int level, PartType type) const {
    return FindShopPrice(*this, id, level, type) != nullptr;
}

int GameData::GetShopPrice(int id, int level, PartType type) const {
    const int* price = FindShopPrice(*this, id, level, type);
    return price ? *price : 0;
}

int GameData::GetReplacePlanePrice() {
    // The division comes first and drops the remainder, so the price rises by 500 with every fifth
    // level: 23 levels give 4 * 500 + 1000 = 3000, and fewer than five give 1000.
    return Profile().GetLevelPass() / 5 * 500 + 1000;
}

int GameData::GetBetPrice(int levelsPassed) const {
    const int* price = FindInMap(m_BetGoldPrices, levelsPassed);
    return price ? *price : 0;
}

// The map keeps ownership; the caller gets a plain pointer, null if the type was not loaded.
const PreBoosterPackageInfo* GameData::GetPreBoosterPackagedInfo(PreBoosterType type) const {
    const auto* info = RequireInMap(m_PreBoosterPackageInfos, type, "pre-booster");
    return info ? info->get() : nullptr;
}

const PreBoosterPackageInfo* GameData::GetSuperPreBoosterPackageInfo(SuperPreBoosterType type) const {
    const auto* info = RequireInMap(m_SuperPreBoosterPackageInfos, type, "super pre-booster");
    return info ? info->get() : nullptr;
}

// Sources without a case of their own are booked under NONE, so a new source needs a line here to
// be told apart.
CURRENCY_CHANNEL GameData::GetCurrencyChannelFromPackageSource(PACK_SOURCE source) {
    switch (source) {
        case PACK_SOURCE::VIP: return CURRENCY_CHANNEL::VIP;
        case PACK_SOURCE::SPIN: return CURRENCY_CHANNEL::SPIN;
        case PACK_SOURCE::BOX: return CURRENCY_CHANNEL::BOX;
        case PACK_SOURCE::DAILY_MISSION: return CURRENCY_CHANNEL::DAILY_MISSION;
        case PACK_SOURCE::IAP_PACKAGE: return CURRENCY_CHANNEL::IAP;
        default: return CURRENCY_CHANNEL::NONE;
    }
}

CONSUME_CHANNEL GameData::GetConsumeChannelFromShopItem(PartType type) {
    switch (type) {
        case PartType::MAIN: return CONSUME_CHANNEL::UPGRADE_MAINSHIP;
        case PartType::SUB: return CONSUME_CHANNEL::UPGRADE_SUBSHIP;
        case PartType::COREPOWER: return CONSUME_CHANNEL::UPGRADE_COREPOWER;
        default: return CONSUME_CHANNEL::NONE;
    }
}

// The three piece prices differ just in the table they read; a part without a row costs the
// default of 5000 gold.
int GameData::GetMainShipPiecePriceByID(int id) const {
    return PiecePrice(m_UnlockMainCondition, id);
}
int GameData::GetSubShipPiecePriceByID(int id) const {
    return PiecePrice(m_UnlockSubCondition, id);
}
int GameData::GetCorePowerPiecePriceByID(int id) const {
    return PiecePrice(m_UnlockCorePowerCondition, id);
}

// Ids 1 and 2 give {4, 6}, ids 3 to 5 give {3, 6}, and any other id gives {0, 0}. DrawOffer uses
// the pair as the bounds of its random amount.
std::pair<int, int> GameData::GetMinMaxPieceByID(int id) {
    if (id < 1 || id > 5) return {0, 0};
    return {id <= 2 ? 4 : 3, 6};
}

// The id is drawn once and kept, so that the price belongs to the same ship as the offer.
DevicePiecePackage GameData::CreateNewMainDevicePack() const {
    const int id = GameManager::Instance()->GetRandomMainShipID();
    return DrawOffer(id, PartType::MAIN, GetMainShipPiecePriceByID(id));
}

DevicePiecePackage GameData::CreateNewSubDevivePack() const {
    const int id = GameManager::Instance()->GetRandomSubShipID();
    return DrawOffer(id, PartType::SUB, GetSubShipPiecePriceByID(id));
}

DevicePiecePackage GameData::CreateNewCoreDevivePack() const {
    const int id = GameManager::Instance()->GetRandomCorePowerID();
    return DrawOffer(id, PartType::COREPOWER, GetCorePowerPiecePriceByID(id));
}

}  // namespace q7
