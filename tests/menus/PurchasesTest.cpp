/*
 * Buys parts, skills, cards, gems and piece offers through the menus and compares the purse and
 * the profile with the catalogue's prices. A test sets the purse to a known sum, presses the
 * buttons and reads what was spent; a restart in between shows whether the purchase was saved. The
 * fixture's Tap waits a second after each touch, so tests of double presses call the button
 * directly to get the second press in sooner.
 */
#include "data/catalogue/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "menus/MenuTest.h"

namespace q7 {
namespace {

using testing::ElementsAre;
using Purchases = MenuTest;

// Enough gold or gems for any single purchase here, so a refusal despite it has another cause than
// that currency.
constexpr int kPlenty = 1'000'000;

TEST_F(Purchases, EachKindOfPartIsTriedUnlockedUpgradedAndRankedUp) {
    struct Kind {
        std::string tab, entry;
        PartType type;
    };
    const Kind kinds[] = {{"ShipsTab", "Ship3", PartType::MAIN},
                          {"SubShipsTab", "SubShip3", PartType::SUB},
                          {"CoresTab", "Core3", PartType::COREPOWER}};
    EnterMenu();
    // Gives stars in advance, so that no star requirement stops the purchases below.
    Profile().AddOffsetStar(100);
    Tap({"UpgradeTab"});
    for (const auto& [tab, entry, type] : kinds) {
        SCOPED_TRACE(entry);
        const int lives = Profile().GetCurrentLife();
        Tap({tab, entry + "/Try"});
        Play("until scene Level_1\nwait 1");
        EXPECT_EQ(Profile().GetUsingPartID(type), 3);
        EXPECT_EQ(Profile().GetCurrentLife(), lives - 1);
        ReloadMenu();

        SetPurse(kPlenty, kPlenty);
        // The entry is tapped without opening the hangar again: after a trial, the reloaded menu
        // has to return to it, on the same tab.
        Tap({entry + "/UnlockGold", "PopupUnlockSkill_ShipSucess/Continue"});
        // Filled again so that the unlock price stays out of the sums compared below.
        SetPurse(kPlenty, kPlenty);
        Profile().AddPiece(3, 45, type);
        Tap({entry + "/UpgradeGold", entry + "/UpgradeGems", entry + "/RankUp", "RankUpPieces"});
        // The first upgrade costs the level 1 price in gold, the second the level 2 price turned
        // into gems. The rank-up was paid in pieces and must not touch the purse.
        EXPECT_EQ(Purse(), std::pair(kPlenty - Catalogue().GetShopPrice(3, 1, type),
                                     kPlenty - GameData::ConvertGoldToDiamond(Catalogue().GetShopPrice(3, 2, type))));
        Wait(1);
        Tap({"Success/Continue"});
    }

    Restart();
    for (const Kind& kind : kinds) {
        const MachinePart& part = *Profile().GetMachinePartById(3, kind.type);
        // Two upgrades from level 1 give level 3, and the rank-up gives rank 2 and takes 40 of the
        // 45 pieces, leaving 5. Read after the restart, the values come from the saved profile.
        EXPECT_EQ(std::tuple(part.level, part.rank, part.piece), std::tuple(3, 2, 5)) << kind.entry;
    }
}

TEST_F(Purchases, ARefusalSaysWhatIsMissingAndChargesNothing) {
    EnterMenu();
    // At level 10 the next upgrade of this ship asks for stars, which the refusal for Ship2 below
    // depends on.
    Profile().GetMachinePartById(2, PartType::MAIN)->level = 10;
    const std::string noMoney = GameText(104);
    const auto noStars = [](int stars) { return FormatGameText(MenuText::kStarsNeeded, {stars}); };
    // The purse never holds gems here, so a gem button must be refused however much gold there is.
    // The last Back closes the message and frees the screen for the next button.
    const auto expectRefusal = [&](const std::string& button, int gold, const std::string& message) {
        SCOPED_TRACE(button);
        SetPurse(gold, 0);
        Tap({button});
        EXPECT_TRUE(Says(message));
        EXPECT_EQ(Purse(), std::pair(gold, 0));
        Back();
    };

    Tap({"UpgradeTab"});
    expectRefusal("Ship1/UpgradeGold", 1, noMoney);
    expectRefusal("Ship1/UpgradeGems", kPlenty, noMoney);
    // The hangar writes its star refusals in capitals; the card refusal further down is compared
    // as it stands.
    expectRefusal("Ship2/UpgradeGold", kPlenty,
                  ToUpper(noStars(Profile().GetUnlockMainCoditionById(2)->starUpgrade[0])));
    expectRefusal("Ship3/UnlockGold", kPlenty, ToUpper(noStars(Profile().GetUnlockMainCoditionById(3)->starValue)));
    expectRefusal("Ship3/RankUp", kPlenty, GameText(MenuText::kUnlockFirst));
    Tap({"Ship1/RankUp"});
    expectRefusal("RankUpGems", kPlenty, noMoney);
    // One Back after the refused rank-up is enough to return to the hangar, with nothing else left
    // open.
    EXPECT_THAT(Popups(), ElementsAre(UIID::UPGRADE));

    Tap({"SkillsTab"});
    expectRefusal("Skill1/PayGoldLater", kPlenty, GameText(MenuText::kNotice));
    expectRefusal("Skill1/PayGems", kPlenty, noMoney);
    EXPECT_FALSE(IsShown("Skill3/Prices"));

    Tap({"CardsTab"});
    ScrollTo("Card1");
    Tap({"Card1/CardLevel1/Face"});
    expectRefusal("Card1/CardLevel1/PayGold", kPlenty, noStars(Catalogue().GetCardInfo(1)->GetRequireStar(1)));
    expectRefusal("Card1/CardLevel1/PayGems", kPlenty, noMoney);
}

TEST_F(Purchases, ADoubleTapBuysTheLastStepOnce) {
    EnterMenu();
    MachinePart& ship = *Profile().GetMachinePartById(1, PartType::MAIN);
    // Level 39 leaves one upgrade before the limit of the first rank: after it the upgrade button
    // is gone, and it returns once the ship has rank 2.
    ship.level = 39;
    Profile().UnlockSkill(1);
    // Unlocked at level 1 and raised three times, the skill stands at 4, so the price expected
    // below is that of level 5, its last.
    for (int i = 0; i < 3; ++i) Profile().LevelUpSkill(1);
    // Returns the gems that two presses one step apart have cost. The purse is filled for each
    // call and holds no gold, so the result must equal a single price; a second purchase would
    // show as a higher sum.
    const auto gemsForTwoPresses = [&](const char* path) {
        SetPurse(0, kPlenty);
        Object(path)->GetComponent<Button>()->OnClick();
        Step(1);
        Object(path)->GetComponent<Button>()->OnClick();
        Wait(2);
        return kPlenty - Profile().m_Diamond;
    };

    Tap({"UpgradeTab"});
    EXPECT_EQ(gemsForTwoPresses("Ship1/UpgradeGems"),
              GameData::ConvertGoldToDiamond(Catalogue().GetShopPrice(1, 39, PartType::MAIN)));
    EXPECT_FALSE(IsShown("Ship1/Upgrade"));
    EXPECT_EQ(gemsForTwoPresses("Ship3/UnlockGems"), Profile().GetUnlockMainCoditionById(3)->gemValue);
    Back();
    Tap({"Ship1/RankUp"});
    EXPECT_EQ(gemsForTwoPresses("RankUpGems"), 3500);
    EXPECT_EQ(std::pair(ship.rank, ship.piece), std::pair(2, 0));
    Back();
    EXPECT_TRUE(IsShown("Ship1/Upgrade"));

    Tap({"SkillsTab"});
    EXPECT_EQ(gemsForTwoPresses("Skill1/PayGems"), Catalogue().GetSkillInfo(1)->GetDiamondPrice(5));
    EXPECT_FALSE(IsShown("Skill1/Prices"));
}

TEST_F(Purchases, WhatHasNoPriceIsNotOffered) {
    // The tables are emptied before the game boots, and the purse is filled afterwards, so a
    // missing button can only come from the missing price. Ships and skills stay listed without
    // their price buttons, while a card without prices is not listed at all.
    for (const std::string table : {"SkillPrice", "CardPrice", "UnlockMainShipPrice", "ShopPriceMainShip"}) {
        OverrideAsset("Data/" + table + ".json", "[]");
    }
    EnterMenu();
    SetPurse(kPlenty, kPlenty);
    Tap({"UpgradeTab"});
    EXPECT_TRUE(IsShown("Ship1"));
    EXPECT_FALSE(IsShown("Ship1/UpgradeGold") || IsShown("Ship3/UnlockGold"));
    Tap({"SkillsTab"});
    EXPECT_TRUE(IsShown("Skill1"));
    EXPECT_FALSE(IsShown("Skill1/PayGems"));
    Tap({"CardsTab"});
    EXPECT_FALSE(IsShown("Card1"));
}

TEST_F(Purchases, ASkillIsUnlockedThenLevelled) {
    EnterMenu();
    const SkillInfo& skill = *Catalogue().GetSkillInfo(4);
    Profile().AddOffsetStar(skill.requiredStars[0]);
    // Holds exactly the gold for the unlock and the gems for level 2, so both end at 0 if each
    // step is charged once and in its own currency.
    SetPurse(skill.GetPrice(1), skill.GetDiamondPrice(2));
    Tap({"SkillsTab", "SubShipsTab", "Skill4/PayGold", "PopupUnlockSkill_ShipSucess/Continue", "Skill4/PayGems"});
    Restart();
    EXPECT_EQ(Profile().GetSkillByID(4)->level, 2);
    EXPECT_EQ(Purse(), std::pair(0, 0));
}

TEST_F(Purchases, ACardIsGrantedOnceHoweverItsAnimationEnds) {
    EnterMenu();
    SetPurse(0, kPlenty);
    int gems = kPlenty;
    // Leaves the purchase half a second into its animation: 0.3 seconds, a second press, then 0.2
    // more. By then the card must not be granted yet, and the tally drops by one price despite the
    // two presses.
    const auto buy = [&](int level) {
        const std::string card = fmt::format("Card1/CardLevel{}", level);
        ScrollTo("Card1");
        Tap({card + "/Face"});
        Play("tap " + card + "/PayGems\nwait 0.3");
        Object(card + "/PayGems")->GetComponent<Button>()->OnClick();
        Wait(0.2f);
        gems -= Catalogue().GetCardInfo(1)->GetDiamondPrice(level);
        EXPECT_FALSE(Profile().IsUnlockCard(1, level));
    };

    Tap({"CardsTab"});
    buy(1);
    Wait(2);
    EXPECT_THAT(Popups(), ElementsAre(UIID::CARD, UIID::UnlockSkill_ShipSucess));
    Back();
    buy(2);
    // Closing the screen cuts the animation short, and the card has to be granted at that moment.
    // Opening the cards again must not announce it a second time.
    Back();
    EXPECT_TRUE(Profile().IsUnlockCard(1, 2));
    Tap({"CardsTab"});
    Wait(2);
    EXPECT_THAT(Popups(), ElementsAre(UIID::CARD));
    buy(3);
    // The third card is cut off by a restart. It must still be among the three owned, with all
    // three paid for exactly once.
    Restart();
    EXPECT_EQ(Profile().GetCardByID(1).size(), 3u);
    EXPECT_EQ(Profile().m_Diamond, gems);
}

TEST_F(Purchases, AGrantedCardLooksOwnedAtOnceAndTakesItsOwnedPlaceAtTheNextOpening) {
    constexpr float kForSale = -100, kOwned = -170;
    EnterMenu();
    SetPurse(0, kPlenty);
    Tap({"CardsTab"});
    ScrollTo("Card1");
    const auto place = [this] { return Object("Card1/CardLevel1")->Rect().AnchoredPosition().y; };
    const auto look = [this] { return Object("Card1/CardLevel1")->GetComponent<Animator>()->LayerWeight(1); };
    EXPECT_EQ(std::pair(place(), look()), std::pair(kForSale, 0.0f));
    Tap({"Card1/CardLevel1/Face", "Card1/CardLevel1/PayGems"});
    Wait(2);
    ASSERT_TRUE(Profile().IsUnlockCard(1, 1));
    // The owned look comes at once, with layer weight 1, but the card keeps its place at -100
    // until the screen is opened again and moves it to -170.
    EXPECT_EQ(std::pair(place(), look()), std::pair(kForSale, 1.0f));

    // The first Back closes the unlock popup, the second the cards.
    Back();
    Back();
    Tap({"CardsTab"});
    EXPECT_EQ(std::pair(place(), look()), std::pair(kOwned, 1.0f));
    Restart();
    Play("menu");
    Tap({"CardsTab"});
    EXPECT_EQ(std::pair(place(), look()), std::pair(kOwned, 1.0f)) << "the first opening of a run";
}

// The owned look is shown at both places of an owned card, so it has to fit at either.
TEST_F(Purchases, ACardIsDrawnInsideItsGroupAndBelowTheDescriptionForSaleJustGrantedAndOwned) {
    const auto expectClear = [this](std::string_view state) {
        SCOPED_TRACE(state);
        const Bounds group = Object("Card1")->Rect().WorldBounds();
        const float below = Object("Card1/Description")->Rect().WorldBounds().min.y;
        // Checks each drawn piece of the card by itself, as a child may reach outside its parent's
        // rectangle.
        for (const Ref<Renderer>& drawn : Object("Card1/CardLevel1")->GetComponentsInChildren<Renderer>()) {
            const Bounds place = drawn->Self().Rect().WorldBounds();
            EXPECT_TRUE(group.Contains(place.min) && group.Contains(place.max) && place.max.y <= below)
                << drawn->Self().FullName() << " spans y " << place.min.y << " to " << place.max.y
                << " in a group from " << group.min.y << " to " << group.max.y << ", below " << below;
        }
    };
    EnterMenu();
    SetPurse(0, kPlenty);
    Tap({"CardsTab"});
    ScrollTo("Card1");
    expectClear("for sale");
    Tap({"Card1/CardLevel1/Face", "Card1/CardLevel1/PayGems"});
    Wait(2);
    ASSERT_TRUE(Profile().IsUnlockCard(1, 1));
    expectClear("just granted");
    Back();
    Back();
    Tap({"CardsTab"});
    expectClear("owned");
}

TEST_F(Purchases, AVideoPaysItsGemsOnlyWhenWatchedToTheEnd) {
    EnterMenu();
    // The abandoned video comes first, while the purse is still at 0; the other way round, the 20
    // gems already paid would hide whether it paid anything.
    for (const bool watched : {false, true}) {
        fakes.ads->watchesToEnd = watched;
        Tap({"FreeGemsButton"});
        EXPECT_EQ(Profile().m_Diamond, watched ? 20 : 0);
        EXPECT_EQ(Says("You received 20 gems"), watched);
    }
}

TEST_F(Purchases, APieceOfferSellsOnceAndIsRenewedAfterADay) {
    EnterMenu();
    SetPurse(kPlenty, kPlenty);
    // A copy, because the offer is compared again after the restart.
    const DevicePiecePackage offer = ProfileManager::Instance()->GetSellingDevicePiecePack().at(0);
    Tap({"ShopTab", "PieceOffer1/Buy", "PieceOffer1/Buy"});
    // Adding both currencies makes the check hold whichever one the offer is sold for. The second
    // tap on Buy must not lower the sum further.
    EXPECT_EQ(Profile().m_Gold + Profile().m_Diamond, 2 * kPlenty - offer.price);

    Restart();
    EXPECT_EQ(Profile().GetMachinePartById(offer.id, offer.partType)->piece, offer.amount);
    Play("menu");
    Tap({"ShopTab"});
    EXPECT_TRUE(Says(GameText(MenuText::kSoldOut)));
    Play("clock 100000\nwait 0.1");
    EXPECT_FALSE(Says(GameText(MenuText::kSoldOut)));
    // The renewed offer is dated to the present, with 2 seconds of tolerance, so its next day
    // counts from now.
    EXPECT_NEAR(Platform::Now().SecondsSince(Profile().GetDateTimeSellPieceDevice()), 0, 2);
}

}  // namespace
}  // namespace q7
