/*
 * Builds the shop's three pages from the catalogue and carries out what their rows and cards ask
 * for. Setup reloads all the pages and runs again after a successful purchase; the loaders keep
 * existing rows and refill them, so repeated calls don't pile up duplicates. Purchases for money
 * go to the profile manager and are answered by events, while gold is exchanged for gems on the
 * spot. Each frame refreshes two countdowns, one for the free-gem video and one for the starter
 * packs.
 */
#include "services/shop/PopupInAppManager.h"

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/framework/Utilss.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/ui/GUIManager.h"
#include "core/ui/MyTipView.h"
#include "core/widgets/UIScrollContent.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoGems.h"
#include "services/offers/OfferPhase.h"
#include "services/offers/PopupSpecialPack.h"
#include "services/offers/StarterPack.h"
#include "services/shop/PopupRewards.h"
#include "services/shop/ShopRows.h"
#include "services/shop/UIIAPPackage.h"

namespace q7 {
namespace {

constexpr int kTextChecking = 509;

constexpr std::string_view kLastVideoKey = "TimeWatchVideoLast";
// In seconds, so five minutes between videos.
constexpr double kFreeGemCooldown = 300;

constexpr int kDoubleGoldPack = 2;
// The gem rows use consecutive pack IDs, 3 to 7. Each of them must exist, as LoadTradingGem
// dereferences the result of the lookup.
constexpr int kFirstGemPack = 3;
constexpr int kGemRows = 5;

// One row of the pack page: the catalogue ID, the amount and GameText number that make up its
// description, and whether ShopOffer may apply a sale.
struct ItemPack {
    int id;
    int amount;
    int itemText;
    bool canBeOnSale;
};
// The position here is also the row's index in m_UIItemPackages, and rows are created in this
// order.
constexpr std::array<ItemPack, 6> kItemPacks{{
    {12, 10, 212, false},
    {16, 50, 212, true},
    {13, 5, 211, false},
    {15, 25, 211, true},
    {14, 10, 217, false},
    {17, 50, 217, true},
}};

bool IsBought(const IAPPackage* pack) {
    return Profile().IsBoughtProduct(pack->productID);
}

// In the first starter phase this is the current pack alone, or nothing if there is none. In the
// other phases it is each starter pack not yet bought.
std::vector<const IAPPackage*> StarterPacksOnShow(OfferPhase phase) {
    if (phase == OfferPhase::FirstStarter) {
        const IAPPackage* current = CurrentStarterPack();
        return current ? std::vector{current} : std::vector<const IAPPackage*>();
    }
    const std::vector<IAPPackage*>& all = Catalogue().GetStarterPackages();
    // A copy, so that dropping the bought packs leaves the catalogue's list whole. StarterPack
    // needs that list complete, because it finds its tabs by position.
    std::vector<const IAPPackage*> packs(all.begin(), all.end());
    std::erase_if(packs, IsBought);
    return packs;
}

}  // namespace

void PopupInAppManager::Describe(Fields& fields) {
    TabScreen::Describe(fields);
    fields("_Pack", _Pack);
    fields("_Gem", _Gem);
    fields("_Gold", _Gold);
    fields("_btTabPack", _btTabPack);
    fields("_btTabGem", _btTabGem);
    fields("_btTabGold", _btTabGold);
    fields("_btClose", _btClose);
    fields("_SpriteStateTab", _SpriteStateTab);
    fields("_SpritePackages", _SpritePackages);
    fields("_LoadingPanel", _LoadingPanel);
    fields("m_TradingGemParent", m_TradingGemParent);
    fields("m_TradingGoldParent", m_TradingGoldParent);
    fields("m_PanelPacks", m_PanelPacks);
    fields("m_UIScrollContent", m_UIScrollContent);
    fields("m_IAPDoubleCoinPack", m_IAPDoubleCoinPack);
    fields("m_GemRowPrefab", m_GemRowPrefab);
    fields("m_GoldRowPrefab", m_GoldRowPrefab);
    fields("m_ItemRowPrefab", m_ItemRowPrefab);
    fields("m_CardPrefab", m_CardPrefab);
    fields("_btGetGemFree", _btGetGemFree);
    fields("_txtCooldownFreeGem", _txtCooldownFreeGem);
    fields.Method("Setup", this, &PopupInAppManager::Setup);
}

void PopupInAppManager::OnCreate() {
    TabScreen::OnCreate();
    EventManager::StartListening("TurnOnLoading", {this, [this] { _LoadingPanel->SetActive(true); }});
    EventManager::StartListening("TurnOffLoading", {this, [this] { _LoadingPanel->SetActive(false); }});
    // Reloading after a purchase takes bought packs off the page and puts away the loading panel.
    EventManager::StartListening("BuyIAPSuccess", {this, &PopupInAppManager::Setup});
}

void PopupInAppManager::OnEnable() {
    TabScreen::OnEnable();
    // Read again at each enabling, since the time is kept in the settings and outlives this
    // object.
    dLastView = DateTime::Parse(Platform::Settings().GetString(kLastVideoKey));
    UpdateFreeGem();
    UpdateStarterCountdown();
}

void PopupInAppManager::OnFirstFrame() {
    GUIManager& gui = *GUIManager::Instance();
    gui.AddClickEvent(_btGetGemFree, {this, &PopupInAppManager::OnGetGemFree});
    gui.AddClickEvent(_btTabPack, {this, &PopupInAppManager::OpenTabPack});
    gui.AddClickEvent(_btTabGem, {this, &PopupInAppManager::OpenTabGem});
    gui.AddClickEvent(_btTabGold, {this, &PopupInAppManager::OpenTabGold});
    BindBackButton(_btClose);
}

void PopupInAppManager::OnFrame() {
    UpdateFreeGem();
    UpdateStarterCountdown();
}

void PopupInAppManager::Setup() {
    EventManager::TriggerEvent("HideCrossAds");
    _LoadingPanel->SetActive(false);
    LoadPack();
    LoadTradingGold();
    LoadTradingGem();
}

// Shows the given page and hides the other two. The button sprites follow the same comparison, so
// the lit tab matches the open page.
void PopupInAppManager::OpenTab(const Ref<SceneObject>& page) {
    for (const auto& [each, button] : {std::pair(_Pack, _btTabPack), {_Gem, _btTabGem}, {_Gold, _btTabGold}}) {
        each->SetActive(each == page);
        button->GetComponent<Image>()->sprite = _SpriteStateTab[each == page ? 1 : 0];
    }
}

// Rows are made only on the first call. Each new row goes in front of the earlier ones, so index
// 0, with pack 3, ends at the bottom and index 4, with pack 7, at the top.
void PopupInAppManager::LoadTradingGem() {
    while (m_TradingGemDesposits.size() < kGemRows) {
        // The largest pack ends up on top.
        m_TradingGemDesposits.push_back(m_GemRowPrefab.Instantiate<IAPDesposit>(m_TradingGemParent));
        m_TradingGemDesposits.back()->Self().SetAsFirstSibling();
    }
    for (int i = 0; i < kGemRows; ++i) {
        const IAPPackage& pack = *Catalogue().GetIAPPackByID(kFirstGemPack + i);
        m_TradingGemDesposits[i]->Self().SetName(fmt::format("Pack{}", pack.packID));
        m_TradingGemDesposits[i]->SetIcon(FindPackSprite(pack.spriteName));
        m_TradingGemDesposits[i]->SetView(ShopOffer::For(pack, true));
    }
}

void PopupInAppManager::LoadTradingGold() {
    const std::vector<TradingGoldPack>& trades = Catalogue().GetTradingGoldList();
    for (size_t i = 0; i < trades.size(); ++i) {
        const TradingGoldPack& trade = trades[i];
        // True only when trade i has no row yet. The list grows by one per step, so its size can't
        // fall behind i.
        if (i == _IAPExchangeList.size()) {
            const auto row =
                _IAPExchangeList.emplace_back(m_GoldRowPrefab.Instantiate<IAPExchange>(m_TradingGoldParent));
            row->Self().SetName(fmt::format("Trade{}", trade.id));
            // The row sends its click back through this reference, so it must be set before the
            // row can be used.
            row->_PopupInAppManager = this;
        }
        _IAPExchangeList[i]->SetView(FindPackSprite(trade.spriteName), ToUpper(trade.GetTitle()), trade.GetGoldEarn(),
                                     trade.GetGemPrice());
    }
}

// Gun cards and starter cards share one parent, m_PanelPacks. Starter packs load after the guns,
// so that moving them to the front puts them above the gun cards.
void PopupInAppManager::LoadPack() {
    LoadGunPacks();
    LoadItemPacks();
    LoadStarterPack();
    LoadDoubleGold();
}

// The row is filled while the profile has never had double gold, and hidden once it has.
void PopupInAppManager::LoadDoubleGold() {
    if (!Profile().IsHasDoubleGoldEver()) {
        return m_IAPDoubleCoinPack->SetView(ShopOffer::For(*Catalogue().GetIAPPackByID(kDoubleGoldPack), true));
    }
    m_IAPDoubleCoinPack->SetActive(false);
    m_UIScrollContent->AddIgnoreList(m_IAPDoubleCoinPack);
    // An ignored first row would leave a gap at the top.
    m_IAPDoubleCoinPack->Self().SetAsLastSibling();
}

void PopupInAppManager::LoadGunPacks() {
    // A reference, so bought packs leave the catalogue's own list, not just the shop. The pack
    // objects remain, since the list holds plain pointers.
    std::vector<IAPPackage*>& packs = Catalogue().m_IAPGunPackages;
    std::erase_if(packs, IsBought);
    ResizeCards(m_UIIAPGunPackages, packs.size());
    for (size_t i = 0; i < packs.size(); ++i) {
        const IAPPackage* pack = packs[i];
        m_UIIAPGunPackages[i]->SetView(*pack, false);
        // Captures the pack's pointer rather than i, because a later purchase shifts the positions
        // in the list.
        m_UIIAPGunPackages[i]->SetOpenCallback(
            {this, [this, pack] { OnOpenSpecialPack(pack->productID, pack->GetCurrentPrice()); }});
    }
}

void PopupInAppManager::LoadItemPacks() {
    for (size_t i = 0; i < kItemPacks.size(); ++i) {
        const ItemPack& entry = kItemPacks[i];
        // Creates the row on the first call only; later calls just renew its offer and picture.
        if (i == m_UIItemPackages.size()) {
            m_UIItemPackages.push_back(m_ItemRowPrefab.Instantiate<UIItemIAPPackage>(m_UIScrollContent));
            m_UIItemPackages[i]->Self().SetName(fmt::format("Pack{}", entry.id));
        }
        const IAPPackage& pack = *Catalogue().GetIAPPackByID(entry.id);
        m_UIItemPackages[i]->Setup(ShopOffer::For(pack, entry.canBeOnSale),
                                   ToUpper(fmt::format(" {} {}", entry.amount, GameText(entry.itemText))));
        m_UIItemPackages[i]->SetImage(FindPackSprite(pack.spriteName));
    }
}

void PopupInAppManager::LoadStarterPack() {
    const OfferRotation rotation = OfferRotation::Load();
    // Two days into the first starter phase, 2 < 3, so the card is moved to the front. Two days
    // into another phase, 2 is not below 1, and the card stays where it is.
    const int daysOnTop = rotation.phase == OfferPhase::FirstStarter ? 3 : 1;
    const std::vector<const IAPPackage*> packs = StarterPacksOnShow(rotation.phase);
    ResizeCards(m_UIIAPPackages, packs.size());
    for (size_t i = 0; i < packs.size(); ++i) {
        UIIAPPackage& card = *m_UIIAPPackages[i];
        card.SetView(*packs[i], true);
        card.SetOpenCallback({this, [this, pack = packs[i]] { OnOpenPack(*pack); }});
        // Each card goes in front of the one before it, so with several packs the last in the list
        // ends on top.
        if (rotation.ElapsedSeconds() < daysOnTop * DateTime::kSecondsPerDay) card.Self().SetAsFirstSibling();
    }
}

// Makes the number of cards equal to count. Surplus cards go from the front, which shifts the rest
// to other packs, so the caller must set view and callback again on all of them.
void PopupInAppManager::ResizeCards(Cards& cards, size_t count) {
    while (cards.size() > count) {
        // Destroyed before the erase, which drops the reference needed to reach it.
        Destroy(cards.front());
        cards.erase(cards.begin());
    }
    while (cards.size() < count) cards.push_back(m_CardPrefab.Instantiate<UIIAPPackage>(m_PanelPacks));
}

// Returns an empty sprite when no name matches, so a missing picture doesn't stop the page from
// loading.
Sprite PopupInAppManager::FindPackSprite(const std::string& name) const {
    const auto sprite = std::ranges::find(_SpritePackages, name, &Sprite::Name);
    return sprite == _SpritePackages.end() ? Sprite() : *sprite;
}

void PopupInAppManager::UpdateStarterCountdown() {
    const OfferRotation rotation = OfferRotation::Load();
    // With no time left, the cards keep the text they had.
    if (rotation.SecondsLeft() <= 0) return;
    const std::string timeLeft = Utilss::GetTextCoolDown(rotation.SecondsLeft());
    for (const Ref<UIIAPPackage>& card : m_UIIAPPackages) card->UpdateTextCoolDown(timeLeft, rotation.IsStarter());
}

void PopupInAppManager::OnInAPP(const std::string& productID, bool showTip) {
    if (showTip) MyTipView::ShowTips(GameText(kTextChecking), 2);
    ProfileManager::Instance()->BuyIAPItem(productID);
}

// Gems are checked before anything changes. A player who is short is asked to open the gem shop,
// and neither balance is touched.
void PopupInAppManager::OnExchange(int gemPrice, int gold) {
    ProfileManager& profile = *ProfileManager::Instance();
    GUIManager& gui = *GUIManager::Instance();
    if (!profile.IsEnoughDiamond(gemPrice)) return gui.ShowAskOpenGemShop();

    profile.ConsumeGem(gemPrice, CONSUME_CHANNEL::TRADING_GOLD);
    profile.AddGold(gold, CURRENCY_CHANNEL::IAP);
    const auto rewards = gui.GetUICanvasByID<PopupRewards>(UIID::REWARDS);
    // The popup must get its amount before it is shown.
    rewards->SetupRewardGold(gold);
    gui.ShowUIPopup(rewards, false);
}

void PopupInAppManager::OnOpenPack(const IAPPackage& starterPack) {
    const auto popup = GUIManager::Instance()->GetUICanvasByID<StarterPack>(UIID::IAPStarterPack);
    // The popup may have been opened from the main menu before. Without this reset, closing it or
    // buying in it would still notify that manager.
    popup->_DailySaleMananager = nullptr;
    popup->InitPack();
    popup->SelectPack(starterPack, true);
    GUIManager::Instance()->ShowUIPopup(popup, false);
}

void PopupInAppManager::OnOpenSpecialPack(const std::string& productID, const std::string& price) {
    const auto popup = GUIManager::Instance()->GetUICanvasByID<PopupSpecialPack>(UIID::SPECIAL_PACK);
    popup->Setup(productID, price);
    GUIManager::Instance()->ShowUIPopup(popup, false);
}

void PopupInAppManager::OnGetGemFree() {
    // Logged at the click, before the video is shown, so it counts requests rather than finished
    // videos.
    GameManager::Instance()->m_AnalyticsManager->LogWatchVideo(VideoRewardType::GET_GEM);
    AdsManager::Instance()->ShowRewardVideo({this, &PopupInAppManager::OnVideoSuccess});
}

// Runs only when the video is reported as a success. The time is saved to the settings as well, so
// that reopening the shop doesn't end the wait.
void PopupInAppManager::OnVideoSuccess() {
    dLastView = Platform::Now();
    Platform::Settings().SetString(kLastVideoKey, dLastView->ToText());
    UpdateFreeGem();
    GrantVideoGems();
}

void PopupInAppManager::UpdateFreeGem() {
    // Without an earlier video nothing is left to wait for, and the button shows. After 125
    // seconds, 300 - 125 = 175 are left, shown as "2:55 s".
    const double left = dLastView ? kFreeGemCooldown - Platform::Now().SecondsSince(*dLastView) : 0;
    _btGetGemFree->SetActive(left <= 0);
    _txtCooldownFreeGem->SetActive(left > 0);
    const auto seconds = static_cast<long long>(left);
    if (left > 0) _txtCooldownFreeGem->SetText(fmt::format("{}:{} s", seconds / 60, seconds % 60));
}

}  // namespace q7
