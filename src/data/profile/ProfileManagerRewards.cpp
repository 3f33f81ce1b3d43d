// Currencies with their events, the grant of rewards, and the day's piece offers.

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/ui/GUIManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/platform/Platform.h"

namespace q7 {
namespace {

// Ties a settings key to the GameData factory that makes an offer for it, so that load, generate
// and save can walk one table and need no branch per kind of part.
struct PieceOfferSlot {
    const char* key;
    DevicePiecePackage (GameData::*create)() const;
};

// The order here is also the order of m_CurrentSellingDevicePiecePackage: load and generate push
// one offer per slot, and save writes offer i under key i. A new slot needs a key of its own, or
// two offers would overwrite each other in the settings.
constexpr PieceOfferSlot kPieceOfferSlots[] = {{GameData::key_main_selling, &GameData::CreateNewMainDevicePack},
                                               {GameData::key_sub_selling, &GameData::CreateNewSubDevivePack},
                                               {GameData::key_core_selling, &GameData::CreateNewCoreDevivePack}};

AnalyticsManager& Analytics() {
    return *GameManager::Instance()->m_AnalyticsManager;
}

}  // namespace

// The event comes after the change, so that a listener which reads the balance finds the new one.
// The log gets the amount asked for, not a difference between balances. Passing NONE as the
// channel keeps the grant out of analytics.
int ProfileManager::AddGold(int amount, CURRENCY_CHANNEL channel, bool isUpdate) {
    const int balance = m_LocalProfile->AddGold(amount);
    if (isUpdate) EventManager::TriggerEvent("UpdateGold");
    if (channel != CURRENCY_CHANNEL::NONE) Analytics().LogGoldChannel(channel, amount);
    return balance;
}

// Same steps as AddGold, but the profile and the event speak of diamonds where this method and
// analytics speak of gems; listeners must use the diamond name.
int ProfileManager::AddGem(int amount, CURRENCY_CHANNEL channel, bool isUpdate) {
    const int balance = m_LocalProfile->AddDiamond(amount);
    if (isUpdate) EventManager::TriggerEvent("UpdateDiamond");
    if (channel != CURRENCY_CHANNEL::NONE) Analytics().LogGemChannel(channel, amount);
    return balance;
}

// The balance is not tested at this level. BuyDevicePiecePack asks IsEnoughGold before it comes
// here, and a new caller should settle that question first as well.
int ProfileManager::ConsumeGold(int amount, CONSUME_CHANNEL channel, bool isUpdate) {
    const int balance = m_LocalProfile->ConsumeGold(amount);
    if (isUpdate) EventManager::TriggerEvent("UpdateGold");
    if (channel != CONSUME_CHANNEL::NONE) Analytics().LogGoldConsumeChannel(channel, amount);
    return balance;
}

int ProfileManager::ConsumeGem(int amount, CONSUME_CHANNEL channel, bool isUpdate) {
    const int balance = m_LocalProfile->ConsumeDiamond(amount);
    if (isUpdate) EventManager::TriggerEvent("UpdateDiamond");
    if (channel != CONSUME_CHANNEL::NONE) Analytics().LogGemConsumeChannel(channel, amount);
    return balance;
}

// The source serves only to pick the analytics channel for gold and gems; the other kinds do not
// read it. An item without a case, such as the piece kinds that ProcessDeviceItemPack handles,
// ends in the default and grants nothing.
void ProfileManager::ProcessItemPack(const ItemPackage& package, PACK_SOURCE source, bool isUpdate, int bonusPercent) {
    PlayerProfile& profile = *m_LocalProfile;
    const int base = package.GetAmount();
    const int amount = WithBonus(base, bonusPercent);
    const CURRENCY_CHANNEL channel = GameData::GetCurrencyChannelFromPackageSource(source);
    using enum PreBoosterType;
    switch (package.item) {
        case Item::GOLD: AddGold(amount, channel); break;
        case Item::GEM: AddGem(amount, channel, isUpdate); break;
        case Item::BOOSTER_B: AddPreBooster(B_BOOSTER, amount); break;
        case Item::BOOSTER_DOUBLEGOLD: AddPreBooster(DOUBLE_COIN, amount); break;
        case Item::BOOSTER_MAGNET: AddPreBooster(MAGNET, amount); break;
        case Item::BOOSTER_HP: AddPreBooster(MAX_HP, amount); break;
        // Each of the four kinds gets the full amount, not a share of it: an amount of 2 hands out
        // 8 boosters.
        case Item::ALL_BOOSTER:
            for (const PreBoosterType type : {B_BOOSTER, DOUBLE_COIN, MAX_HP, MAGNET}) AddPreBooster(type, amount);
            break;
        case Item::SUPER_BOOM: AddSuperPreBooster(SuperPreBoosterType::SUPER_BOOM, amount); break;
        case Item::SUPER_SHIELD: AddSuperPreBooster(SuperPreBoosterType::SUPER_SHIELD, amount); break;
        case Item::FREE_RESELECT: profile.AddFreeReselectTime(amount); break;
        // This and the next case set a flag to 1 whatever the amount, so a repeated grant leaves
        // the same state.
        case Item::REMOVE_ADS: profile.m_HasRemoveAds = 1; break;
        case Item::PERMANENT_RESELECT: profile.m_PermanentReselect = 1; break;
        case Item::PERMANENT_DOUBLE_GOLD: profile.SetDoubleGoldEver(1); break;
        case Item::NORMAL_BOX: profile.AddStorageNormalBox(amount); break;
        case Item::EPIC_BOX: profile.AddStorageEpicBox(amount); break;
        case Item::SPIN_TICKET: profile.AddRemainingSpinTime(amount); break;
        // The three part kinds unlock by id2 and do not read the amount.
        case Item::MAIN_PART: profile.UnlockMainShip(package.id2); break;
        case Item::SUB_PART: profile.UnlockSubShip(package.id2); break;
        case Item::CORE_PART: profile.UnlockCorePower(package.id2); break;
        // Stars take the amount from before the bonus, so a bonus percentage does not raise them.
        case Item::STAR: profile.AddOffsetStar(base); break;
        default: break;
    }
}

// The kinds exclude one another, so at most one of the tests passes. Any other kind adds nothing,
// yet the shop event still goes out.
void ProfileManager::ProcessDeviceItemPack(int partID, int amount, Item pieceKind) {
    if (pieceKind == Item::MAIN_PIECE) m_LocalProfile->AddMainShipPiece(partID, amount);
    if (pieceKind == Item::SUB_PIECE) m_LocalProfile->AddSubShipPiece(partID, amount);
    if (pieceKind == Item::CORE_PIECE) m_LocalProfile->AddCorePowerPiece(partID, amount);
    EventManager::TriggerEvent("UpdateShopInfo");
}

void ProfileManager::LoadDeviePieceToSell() {
    m_CurrentSellingDevicePiecePackage.clear();
    for (const PieceOfferSlot& slot : kPieceOfferSlots) {
        auto stored = DevicePiecePackage::FromJsonString(Platform::Settings().GetString(slot.key));
        if (stored) {
            // An edited offer must not pay the player for buying it.
            stored->amount = std::clamp(stored->amount, 0, kMostOfACount);
            stored->price = std::clamp(stored->price, 0, kMostOfACount);
        }
        // The member pointer is called on the catalogue only when the slot gave no stored offer.
        // Either way one entry is pushed, which keeps the list in step with the table.
        m_CurrentSellingDevicePiecePackage.push_back(stored ? *stored : (Catalogue().*slot.create)());
    }
    // Writes the bounded values and any new offers back at once. Without this an offer made here
    // would be lost, and the next load would have to make another.
    SaveDevicePiecePackage();
}

// Replaces every offer without looking at the stored ones, bought or not. Clearing the list ends
// the life of its elements, so a reference to an old offer must not be used afterwards.
void ProfileManager::GenerateDevicePieceToSell() {
    m_CurrentSellingDevicePiecePackage.clear();
    for (const PieceOfferSlot& slot : kPieceOfferSlots) {
        m_CurrentSellingDevicePiecePackage.push_back((Catalogue().*slot.create)());
    }
    SaveDevicePiecePackage();
}

// Needs a list with an entry for every slot, as load and generate leave it; with a shorter one,
// at() throws.
void ProfileManager::SaveDevicePiecePackage() const {
    for (size_t i = 0; i < std::size(kPieceOfferSlots); ++i) {
        Platform::Settings().SetString(kPieceOfferSlots[i].key,
                                       m_CurrentSellingDevicePiecePackage.at(i).ToJsonString());
    }
}

// The offer must be an element of m_CurrentSellingDevicePiecePackage itself. The bought mark is
// set through the reference, while the save reads the list, so a copy would be paid for and still
// be on sale.
void ProfileManager::BuyDevicePiecePack(DevicePiecePackage& offer) {
    if (offer.isBought) return;
    if (offer.currency == CURRENCY_UNIT::GOLD) {
        // Leaves before anything has changed: no charge, no pieces, no mark.
        if (!IsEnoughGold(offer.price)) return GUIManager::Instance()->ShowAskOpenGoldShop();
        ConsumeGold(offer.price, CONSUME_CHANNEL::BUY_PIECE);
    } else {
        // Any currency other than gold is charged as gems.
        if (!IsEnoughDiamond(offer.price)) return GUIManager::Instance()->ShowAskOpenGemShop();
        ConsumeGem(offer.price, CONSUME_CHANNEL::BUY_PIECE);
    }
    m_LocalProfile->AddPiece(offer.id, offer.amount, offer.partType);
    offer.isBought = true;
    SaveDevicePiecePackage();
    EventManager::TriggerEvent("UpdateShopInfo");
}

}  // namespace q7
