// The shop, the offers and the VIP ladder, by touch and through the on-screen stand-ins.
#include "core/flow/GameManager.h"
#include "data/MissionTargetID.h"
#include "data/catalogue/GameData.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsAll.h"
#include "services/offers/OfferPhase.h"
#include "services/offers/PopupRewardVideo.h"
#include "services/offers/PopupSubcription.h"
#include "services/offers/StarterPack.h"
#include "services/shop/PopupInAppManager.h"
#include "services/shop/UIIAPPackage.h"

namespace q7 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Starts each test in the main menu with purchases and videos answered on screen, and with a known
// sale.
class Shop : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Set before the boot, so that the game comes up with the on-screen store and videos.
        usesStandIns = true;
        BootToMenu();
        // The sale is otherwise drawn at random and would change prices and buttons from run to
        // run.
        RollSaleTo(8);
    }

    // Draws at least once, and again until the wanted sale comes up. It does not return for an id
    // that is never drawn; the daily sale test below sees 6, 7, 8 and 19.
    static void RollSaleTo(int id) {
        do Profile().CreateNewSale();
        while (Profile().GetSaleIdCurrent() != id);
    }

    // Starts from the menu, where ShopTab is in view. The returned object is the whole shop, so
    // paths such as Pack4/Buy are looked up below it.
    Ref<SceneObject> OpenShop(std::string_view tab) {
        Play(fmt::format("tap ShopTab\nwait 0.8\ntap {}\nwait 0.3", tab));
        return GUIManager::Instance()->GetIAPPopup()->Self();
    }

    // Looks up without creating, so the result can be empty for a popup that has not been opened
    // yet.
    static Ref<UICanvas> Popup(UIID id) { return GUIManager::Instance()->FindUICanvas(id); }
    // Answers the store's page, which a buy button must have brought up before.
    void Confirm() { Play("tap ConfirmPurchase\nwait 0.6"); }
};

TEST_F(Shop, AGemPackIsPaidOutOnlyWhenConfirmed) {
    const int gems = Profile().GetGem();
    const Ref<SceneObject> shop = OpenShop("GemTab");
    Tap(shop, "Pack4/Buy");
    // The back key dismisses the store's page and not the shop beneath it. Nothing is paid, and
    // the ads remain.
    Play("back\nwait 0.5");
    EXPECT_EQ(Profile().GetGem(), gems);
    EXPECT_TRUE(IsOpen(UIID::InApp));
    EXPECT_FALSE(AdsAll::IsRemoveAds());

    Tap(shop, "Pack3/Buy");
    Confirm();
    EXPECT_EQ(Profile().GetGem(), gems + 150);
    EXPECT_THAT(Texts(Popup(UIID::REWARDS)), Contains("You received 150"));
    // An ordinary gem pack removes the ads as well.
    EXPECT_TRUE(AdsAll::IsRemoveAds());
    // The rewards popup closes by itself, after which the shop is the current popup again.
    Wait(2.2f);
    EXPECT_FALSE(IsOpen(UIID::REWARDS));
    EXPECT_EQ(GUIManager::Instance()->GetCurrentPopup(), Popup(UIID::InApp));
}

TEST_F(Shop, GemRowsFollowTheSale) {
    RollSaleTo(6);
    const Ref<SceneObject> shop = OpenShop("GemTab");
    // Sale 6 belongs to this row: 30% off 9.99 gives 6.99, shown beside the former price. The next
    // row must not carry the mark.
    EXPECT_THAT(Texts(shop->Find("Pack6")), IsSupersetOf({"+2000", "6.99$", "9.99$", "-30%"}));
    EXPECT_THAT(Texts(shop->Find("Pack7")), Not(Contains("-30%")));

    RollSaleTo(kDoubleGemSale);
    // The shop is already open, so its rows have to be set up again to pick up the new sale.
    GUIManager::Instance()->GetIAPPopup()->Setup();
    // Doubling replaces the discount: 2000 becomes 4000 with the former amount beside it, and the
    // price is back at 9.99. ElementsAre also fixes the order of the texts.
    EXPECT_THAT(Texts(shop->Find("Pack6")), ElementsAre("CRATE", "+4000", "+1000 VIP POINTS", "9.99$", "2000", "X2"));
    const int gems = Profile().GetGem();
    Tap(shop, "Pack6/Buy");
    Confirm();
    EXPECT_EQ(Profile().GetGem(), gems + 4000);
}

TEST_F(Shop, AfterARestartTheDoubleGemSaleSkipsTheGemPacksBought) {
    RollSaleTo(kDoubleGemSale);
    // Records the purchase directly in the profile, without the shop; saving it is what carries it
    // across the restart.
    Profile().AddIAPBought(*Catalogue().GetIAPPackByID(3));
    Profile().SaveDataToLocal(false);
    Restart();
    // The doubling is worked out anew from the loaded profile: the pack already bought loses it,
    // the next one keeps it.
    EXPECT_FALSE(Catalogue().GetIAPPackByID(3)->isDouble);
    EXPECT_TRUE(Catalogue().GetIAPPackByID(4)->isDouble);
}

TEST_F(Shop, GoldIsTradedOnlyForEnoughGems) {
    // Enough for one trade at 100 gems but not for two: 120 - 100 leaves 20, so the second attempt
    // ends in a message and the gold has grown by a single 7500.
    Profile().m_Diamond = 120;
    const int gold = Profile().GetGold();
    const Ref<SceneObject> shop = OpenShop("GoldTab");
    Tap(shop, "Trade1/Buy");
    Wait(2.5f);
    Tap(shop, "Trade1/Buy");
    EXPECT_TRUE(IsOpen(UIID::MESSAGE));
    EXPECT_EQ(Profile().GetGem(), 20);
    EXPECT_EQ(Profile().GetGold(), gold + 7500);
}

TEST_F(Shop, TheFreeGemVideoRestsFiveMinutesEvenAcrossARestart) {
    const int gems = Profile().GetGem();
    OpenShop("GemTab");
    Play("tap WatchVideo\nwait 6");
    EXPECT_EQ(Profile().GetGem(), gems + 20);
    // Taken from the settings, because the rest is counted from the stored moment; later clock
    // values are set relative to it, whatever time the restart takes.
    const DateTime watched = *DateTime::Parse(Platform::Settings().GetString("TimeWatchVideoLast"));

    Restart();
    Play("menu");
    const Ref<SceneObject> row = OpenShop("GemTab")->Find("FreeGems");
    // Of 300 seconds 65.5 remain, shown as 1:5, that is one minute and five whole seconds without
    // a leading zero.
    fakes.clock->now = watched.AddSeconds(234.5);
    Step(1);
    EXPECT_THAT(Texts(row), ElementsAre("Free gems", "+20", "1:5 s"));
    // At exactly 300 seconds the button is back, so the limit itself already counts as rested.
    fakes.clock->now = watched.AddSeconds(300);
    Step(1);
    EXPECT_TRUE(row->Find("WatchVideo")->IsActive());
}

TEST_F(Shop, OneTimePacksLeaveThePageOnceBought) {
    // Begun before the shop opens, so that the page is built with the starter offer on it.
    OfferRotation::Begin(OfferPhase::Starter);
    const Ref<SceneObject> packs = OpenShop("PackTab")->Find("Packs");
    ASSERT_EQ(packs->GetComponentsInChildren<UIIAPPackage>(true).size(), 5);
    Tap(packs->Child(0), "ViewPack");
    EXPECT_THAT(Texts(Popup(UIID::IAPStarterPack)), IsSupersetOf({"+2200", "+150000", "+4", "+3", "9.99$"}));
    Play("tap BuyStarter\nwait 0.3");
    Confirm();
    EXPECT_FALSE(IsOpen(UIID::IAPStarterPack));
    EXPECT_TRUE(AdsAll::AreInterstitialsRemoved());

    // This card stays on the page as an object and is switched off, which is why it can still be
    // found afterwards.
    Tap(packs, "DoubleGold/Buy");
    Confirm();
    EXPECT_FALSE(packs->Find("DoubleGold")->IsActive());

    // The position is looked up now, after the earlier purchases. This pack brings ship 5, and its
    // popup closes with the purchase.
    Tap(packs->Child(3), "ViewPack");
    Play("tap BuyPack\nwait 0.3");
    Confirm();
    EXPECT_TRUE(Profile().IsUnlockMainShip(5));
    EXPECT_FALSE(IsOpen(UIID::SPECIAL_PACK));
    // The search includes inactive cards, so the drop from 5 to 3 stands for cards taken off the
    // page and not for hidden ones.
    EXPECT_EQ(packs->GetComponentsInChildren<UIIAPPackage>(true).size(), 3);
}

TEST_F(Shop, ABoughtStarterPackCannotBeBoughtFromItsTab) {
    // Pack 10 is the one behind Tab3; it is marked as bought before the popup is built.
    Profile().AddIAPBought(*Catalogue().GetIAPPackByID(10));
    const auto popup = Open<StarterPack>(UIID::IAPStarterPack);
    popup->InitPack();
    // Opened directly, the popup has no pack chosen, so the test picks pack 9 itself.
    popup->SelectPack(*Catalogue().GetIAPPackByID(9), false);
    EXPECT_THAT(Texts(popup->Self().Find("BuyStarter")), ElementsAre("0.99$", "0.99$")) << "the old price beside";
    Tap(popup, "Tab3");
    // The contents of a bought pack can still be looked at; only its button is disabled. Moving on
    // to Tab4 must enable the button again.
    EXPECT_THAT(Texts(popup->Self().Find("Three")), ElementsAre("+150000", "+5", "+1"));
    EXPECT_FALSE(popup->Self().Find("BuyStarter")->GetComponent<Button>()->interactable);
    Tap(popup, "Tab4");
    EXPECT_TRUE(popup->Self().Find("BuyStarter")->GetComponent<Button>()->interactable);
}

TEST_F(Shop, TheSaleChangesDailyAndItsPeriodRestartsAfterFiveDays) {
    const OfferRotation first = OfferRotation::Load();
    EXPECT_EQ(first.phase, OfferPhase::FirstSale) << "the main menu ends the starter offer";
    std::set<int> sales;
    for (int day = 1; day <= 30; ++day) {
        // Moves the clock by one day, then gives the game a moment to notice.
        Play("clock 86400\nwait 0.05");
        sales.insert(Profile().GetSaleIdCurrent());
        EXPECT_EQ(OfferRotation::Load().phase, OfferPhase::FirstSale);
        // The days since the start of the period run 1, 2, 3, 4 and then 0 again: on day 7 the
        // count is 2. The phase stays the same when the period restarts.
        EXPECT_EQ(static_cast<int>(OfferRotation::Load().ElapsedSeconds() / 86400), day % 5) << day;
    }
    // A set is sorted and free of duplicates, so this checks which sales occur in thirty days, not
    // their order.
    EXPECT_THAT(sales, ElementsAre(6, 7, 8, 19));
}

TEST_F(Shop, TheOfferButtonAlwaysHasJustTheActionOfItsSale) {
    RollSaleTo(7);
    Play("tap OfferButton\nwait 0.6");
    EXPECT_THAT(Texts(Popup(UIID::SpecialOffer)), IsSupersetOf({"+ 4100 GEM", "30%", "14.99$", "19.99$"}));

    // The sale changes while its popup is open, and the popup has to close, since the new sale has
    // nothing to sell there.
    RollSaleTo(kDoubleGemSale);
    Wait(0.6f);
    EXPECT_FALSE(IsOpen(UIID::SpecialOffer)) << "the doubling of gems is no product";
    // During this sale the same button leads to the shop instead.
    Play("tap OfferButton\nuntil screen InApp 2\nwait 0.6\nmenu");

    RollSaleTo(6);
    // Each change of sale must replace the button's action. If they piled up, one tap would run
    // the actions of earlier sales too.
    EXPECT_EQ(Scenes::Find("OfferButton")->GetComponent<Button>()->clicked.Count(), 1);
    const int gems = Profile().GetGem();
    Play("tap OfferButton\nwait 0.6\ntap BuyOffer\nwait 0.4");
    Confirm();
    EXPECT_EQ(Profile().GetGem(), gems + 2000);
}

TEST_F(Shop, ASubscriptionCanBeCancelledAndThenLeadsToTheChoiceOfShips) {
    Play("tap PremiumButton\nwait 0.6\ntap Subscribe\nwait 0.3\ntap CancelPurchase\nwait 0.3");
    EXPECT_FALSE(Profile().IsGoodToGetDailyPremiumSub1());
    // The popup can hold back the back key; after a cancelled purchase that must be lifted, or the
    // player could not leave.
    EXPECT_FALSE(Popup(UIID::SUBCRIPTION)->IsAvoidBackKey);

    Play("tap Subscribe\nwait 0.3");
    Confirm();
    EXPECT_TRUE(Profile().IsGoodToGetDailyPremiumSub1());
    // The daily benefit comes up by itself after the purchase, and closing it leads on to the
    // choice of ships.
    Play("until screen DAILY_BENEFIT 1\nback\nuntil screen RESELECT 1");
}

TEST_F(Shop, ASubscriberCanStillBuyTheGunPack) {
    // The subscription and the gun pack share a pack id, so a check by that id would take the pack
    // for bought. This test holds them apart by product.
    Play("tap PremiumButton\nwait 0.6\ntap Subscribe\nwait 0.3");
    Confirm();
    Play("menu");
    OfferRotation::Begin(OfferPhase::FirstStarter);  // One starter pack, so that the gun pack is in view.
    const Ref<SceneObject> packs = OpenShop("PackTab")->Find("Packs");
    const std::string title = ToUpper(Catalogue().GetIAPPackageByProductID(ProductID("gunpack1"))->GetTitle());
    // Searches by title, since a card's position depends on what else is on the page. It is called
    // afresh each time and returns an empty reference once the card has gone. Value tests the
    // matcher without reporting a failure.
    const auto gunPackCard = [&]() -> Ref<SceneObject> {
        for (const Ref<UIIAPPackage>& card : packs->GetComponentsInChildren<UIIAPPackage>(true)) {
            if (testing::Value(Texts(card->Self()), Contains(title))) return card->Self();
        }
        return {};
    };
    ASSERT_TRUE(gunPackCard());
    Tap(gunPackCard(), "ViewPack");
    Play("tap BuyPack\nwait 0.3");
    Confirm();
    EXPECT_TRUE(Profile().IsUnlockMainShip(5));
    EXPECT_FALSE(gunPackCard());
    // Buying the other product with the same pack id must not displace the subscription.
    EXPECT_TRUE(Profile().IsBoughtProduct(ProductID("premium1")));
}

TEST_F(Shop, AnOldSaveTellsTheSubscriptionFromTheGunPackThatShareItsPackID) {
    struct Case {
        // The clue for telling the two apart: games left over point to the subscription, none to
        // the gun pack.
        int premiumGamesLeft;
        bool isGunPack;
    };
    for (const Case each : {Case{0, true}, {60, false}}) {
        // Pack 18 is the id that both products share; pack 3 is unambiguous and comes back as
        // pack1 in both cases.
        Profile().m_BoughtPack = {3, 18};
        Profile().m_ExecutedPack = {0};  // The second one has its VIP points yet to come.
        Profile().m_VipPoint = 0;
        Profile().m_BoughtProducts.clear();  // An older save records the pack ids alone.
        Profile().m_TotalDefaultGame = each.premiumGamesLeft;
        Profile().SaveDataToLocal(false);
        Restart();
        EXPECT_EQ(Profile().IsBoughtProduct(ProductID("gunpack1")), each.isGunPack) << each.premiumGamesLeft;
        EXPECT_EQ(Profile().IsBoughtProduct(ProductID("premium1")), !each.isGunPack) << each.premiumGamesLeft;
        EXPECT_TRUE(Profile().IsBoughtProduct(ProductID("pack1")));
        // The pending purchase is settled on loading: 200 points if it turns out to be the gun
        // pack, none for the subscription.
        EXPECT_EQ(Profile().m_VipPoint, each.isGunPack ? 200 : 0);
    }
}

TEST_F(Shop, TheThirtyDaySubscriptionSellsNothing) {
    Open<PopupSubcription>(UIID::SUBCRIPTION)->Setup(SUBSCRIPTION_TYPE::PREMIUM_30_DAYS);
    // A single back key closes the popup, so the tap on Subscribe has not put a store page in
    // front of it.
    Play("tap Subscribe\nwait 0.3\nback\nwait 0.6");
    EXPECT_FALSE(IsOpen(UIID::SUBCRIPTION));
}

TEST_F(Shop, VipRanksArePagedAndEachReachedOneIsClaimedOnce) {
    // 250 points reach rank 2 but not rank 3, which needs 500.
    Profile().AddVipPoint(250);
    const int gold = Profile().GetGold();
    // The popup opens at rank 2, so one step back shows rank 1. The second tap on the claim must
    // not pay again.
    Play("tap VipButton\nwait 0.6\ntap PreviousRank\nwait 0.3\ntap ClaimVip\nwait 0.1\ntap ClaimVip\nwait 0.1");
    const SceneObject& vip = Popup(UIID::VIP_RANK)->Self();
    const auto title = [&] { return vip.Find("Title")->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(Profile().GetGold(), gold + 5000);
    // A badge on the arrow points to a reward still to be claimed in that direction, here that of
    // rank 2.
    EXPECT_TRUE(vip.Find("NextRank/Badge")->IsActive());

    // Less than half a page: a slow drag falls back, a flick turns the page.
    const auto drag = [this](int pixels, float rest) {
        // The first short move starts the drag, the second covers the rest of the way. The pause
        // before the finger lifts decides between a slow drag and a flick.
        Play(fmt::format("down 700 530\nwait 0.02\nmove 675 530\nwait 0.02\nmove {} 530\nwait {}\nup\nwait 1",
                         700 - pixels, rest));
    };
    drag(120, 0.5f);
    EXPECT_EQ(title(), "VIP 1");
    drag(120, 0.05f);
    EXPECT_EQ(title(), "VIP 2");
    // Long enough to pass over a page, from rank 2 to rank 4, even without a flick.
    drag(480, 0.5f);
    EXPECT_EQ(title(), "VIP 4");
    EXPECT_THAT(Texts(vip.Find("Info")), ElementsAre("Requires Vip 3"));
    // Rank 2 is still unclaimed and now lies behind, so the badge has changed sides.
    EXPECT_TRUE(vip.Find("PreviousRank/Badge")->IsActive());

    // Rank 3 is not reached, so its claim has no effect.
    Play("tap PreviousRank\nwait 1\ntap ClaimVip\nwait 0.1");
    EXPECT_THAT(Texts(vip.Find("Points")), ElementsAre("250/500"));
    EXPECT_FALSE(Profile().IsClaimedVip(3));
    // From rank 3 seven taps lead to the last rank; the other two must leave the page at 10.
    for (int i = 0; i < 9; ++i) Play("tap NextRank\nwait 0.1");
    EXPECT_EQ(title(), "VIP 10");
}

TEST_F(Shop, TheVideoOfferPaysBothRewardsAndClosesByItself) {
    const int gold = Profile().GetGold(), boxes = Profile().GetTotalStorageNormalBox();
    // Two rewards and no callback for the closing.
    Open<PopupRewardVideo>(UIID::REWARD_VIDEO)->Setup({{{Item::GOLD, 900}, {Item::NORMAL_BOX, 1}}}, {});
    // Long enough for the video to play through and the rewards to be paid.
    Play("tap Watch\nwait 12");
    EXPECT_EQ(Profile().GetGold(), gold + 900);
    EXPECT_EQ(Profile().GetTotalStorageNormalBox(), boxes + 1);
    EXPECT_TRUE(IsOpen(UIID::REWARD_VIDEO)) << "the video's five seconds do not count";
    // The popup's own countdown starts after the video: it is open after 12 seconds and closed
    // after 16.
    Wait(4);
    EXPECT_FALSE(IsOpen(UIID::REWARD_VIDEO));
}

TEST_F(Shop, TheGameOffersThreeTimesTheGoldOfTheLastLevelForAVideo) {
    // Makes level 7 the last one passed, and its reward is the base of the offer.
    for (int level = 1; level <= 7; ++level) Profile().PassedLevel(level);
    const int gold = Profile().GetGold();
    const int offered = 3 * Catalogue().GetMissionReward(7, GameMode::NORMAL, MissionTargetID::PASSED_LEVEL);
    // With a reward of 0 the comparison of the gold below would hold without any payment.
    ASSERT_GT(offered, 0);
    bool closed = false;
    // The callback writes to a local variable, which is fine because the popup closes before the
    // test ends.
    GameManager::Instance()->ShowRewardVideoOffer({GameManager::Instance(), [&] { closed = true; }});
    Wait(0.5f);
    const SceneObject& popup = Popup(UIID::REWARD_VIDEO)->Self();
    EXPECT_THAT(Texts(popup.Find("First")), Contains(std::to_string(offered)));
    Play("tap Watch\nwait 12");
    EXPECT_EQ(Profile().GetGold(), gold + offered);
    Wait(4);
    EXPECT_FALSE(IsOpen(UIID::REWARD_VIDEO));
    EXPECT_TRUE(closed);
}

using FirstLaunch = ServicesTest;

// Uses the plain fixture, because the one for the shop would already have gone to the menu, and
// this path has to start from a fresh launch.
TEST_F(FirstLaunch, TheShopBehindTheFirstResultSellsAStarterPack) {
    usesStandIns = true;
    Boot();
    Play("wait 1.5\ntap 540 960\nuntil scene Level_Scene\nwait 2");
    // Ends the level at once, without playing it.
    GameManager::Instance()->Win();
    // The way through the first result: the shop button leads into the tutorial, whose steps must
    // be tapped through and the gold upgrade made before the tabs can be used. The waits let each
    // step appear before the next tap.
    Play(R"(until screen RESULT
            wait 5
            tap Shop
            until screen Tutorial
            wait 4
            tap Anywhere
            wait 0.3
            tap Anywhere
            wait 1
            tap Ship1/UpgradeGold
            wait 1
            tap ShopTab
            wait 1
            tap PackTab
            wait 0.3
            tap ViewPack
            wait 0.6
            tap BuyStarter
            wait 0.3
            tap ConfirmPurchase
            wait 1)");
    EXPECT_EQ(Profile().GetGem(), 500);
    EXPECT_TRUE(AdsAll::AreInterstitialsRemoved());
    // After the purchase the shop is in front again, with neither the starter pack nor the rewards
    // left over it.
    EXPECT_EQ(GUIManager::Instance()->GetCurrentPopup()->ID(), UIID::InApp);
}

}  // namespace
}  // namespace q7
