/*
 * Runs the player's economy on a booted game with a fake store and fake files: grants, purchases,
 * ships and their pieces, boosters, duels and VIP ranks. Purchases go through the ProfileManager,
 * which asks the store and announces the outcome by events; tests then read the profile or the
 * saved document. Several checks are about limits: counters that stop at the largest int, spending
 * beyond the balance, and things that must not be granted twice. Totals build on the starting
 * profile, which holds 500 gold and no gems.
 */
#include <gmock/gmock.h>

#include <climits>

#include "combat/ship/Fighter.h"
#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "progression/quests/BaseQuest.h"
#include "services/ads/AdsAll.h"
#include "support/EventLog.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using testing::ElementsAre;

class EconomyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
    }

    static ProfileManager& Profiles() { return *ProfileManager::Instance(); }

    // The steps after the request give the game time to receive the store's answer, so callers can
    // check the result at once.
    void Buy(const std::string& productID) {
        Profiles().BuyIAPItem(productID);
        Step(3);
    }
};

TEST_F(EconomyTest, GrantsApplyTheBonusExceptToStars) {
    // The last argument is a bonus in percent: 1000 + 15 % = 1150, which with the starting 500
    // makes 1650.
    Profiles().ProcessItemPack({Item::GOLD, 1000}, PACK_SOURCE::BOX, true, 15);
    Profiles().ProcessItemPack({Item::GEM, 7}, PACK_SOURCE::BOX, true, 50);
    Profiles().ProcessItemPack({Item::STAR, 3}, PACK_SOURCE::BOX, true, 50);
    Profiles().ProcessItemPack({Item::ALL_BOOSTER, 2}, PACK_SOURCE::BOX);
    EXPECT_EQ(Profile().GetGold(), 1650);
    // 7 x 1.5 = 10.5, cut to 10.
    EXPECT_EQ(Profile().GetGem(), 10);
    EXPECT_EQ(Profile().GetTotalStar(), 3);
    // ALL_BOOSTER adds its amount to each of the four kinds, which start at 1.
    EXPECT_THAT(Profile().m_PreBoosters, ElementsAre(3, 3, 3, 3));

    // Spending more than the balance takes nothing; the unchanged 10 is returned.
    EXPECT_EQ(Profile().ConsumeDiamond(11), 10);
    EXPECT_EQ(Profile().AddGold(INT_MAX), INT_MAX);
}

TEST_F(EconomyTest, CountersStopAtTheLimitOfAnInt) {
    PlayerProfile& p = Profile();
    p.AddMainShipPiece(1, 1);
    // Each entry pairs the address of a counter with an action that raises it, so one loop can
    // fill the counter and then push it further.
    const std::pair<int*, std::function<void()>> counters[] = {
        {&p.m_TotalStorageNormalBox, [&] { p.AddStorageNormalBox(5); }},
        {&p.m_TotalStorageEpicBox, [&] { p.AddStorageEpicBox(5); }},
        {&p.m_RemainingSpinTime, [&] { p.AddRemainingSpinTime(5); }},
        {&p.m_ReselectFreeTime, [&] { p.AddFreeReselectTime(5); }},
        {&p.m_PreBoosters[0], [&] { p.AddPreBooster(PreBoosterType::B_BOOSTER, 5); }},
        {&p.m_SuperPreBooster[0], [&] { p.AddSuperPrebooster(SuperPreBoosterType::SUPER_SHIELD, 5); }},
        {&p.m_OffsetStar, [&] { p.AddOffsetStar(5); }},
        {&p.m_TotalDestroyedEnemy, [&] { p.IncreaseDestroyedEnemy(5); }},
        {&p.m_TotalKilledBoss, [&] { p.IncreaseKilledBoss(5); }},
        {&p.m_TotalDestroyedEnemyEndlessMode, [&] { p.AddEndlessEnemyDestroyed(5); }},
        {&p.m_TotalPlayedGame, [&] { p.IncreasePlayedGame(); }},
        {&p.m_TotalWonPvPGame, [&] { p.IncreaseWonPvPGame(); }},
        {&p.m_VipPoint, [&] { p.AddVipPoint(5); }},
        {&p.m_pvp_point, [&] { p.SavePvPInformation(5, true); }},
        {&p.m_EndlessLevel, [&] { p.ClaimEndlessMissionReward(); }},
        {&p.m_TotalDefaultGame, [&] { p.AddPremiumSelectGame(5); }},
        {&p.m_Achievements[0], [&] { p.LevelUpAchievement(1); }},
        {&p.GetMachinePartById(1, PartType::MAIN)->piece, [&] { p.AddMainShipPiece(1, 5); }},
        {&p.m_MainQuestLevel,
         [&] {
             // Gives the main quest enough experience for the claim to raise its level; otherwise
             // the counter would not be put to the test.
             p.m_MainQuestExperience = 9;
             p.OnClaimMainQuest();
         }},
    };
    for (size_t i = 0; i < std::size(counters); ++i) {
        *counters[i].first = INT_MAX;
        counters[i].second();
        // An addition that ran past the limit would be undefined for an int, so the counter has to
        // stay exactly where it was.
        EXPECT_EQ(*counters[i].first, INT_MAX) << "counter " << i;
    }
    EXPECT_EQ(p.GetTotalStar(), INT_MAX);

    BaseQuest quest;
    quest.targetNumber = INT_MAX;
    quest.collected = INT_MAX - 1;
    // Naming the class calls Quest's own OnCollect, even if a derived class overrides it.
    quest.Quest::OnCollect(5);
    EXPECT_EQ(quest.collected, INT_MAX);

    const int gold = p.GetGold();
    // The bonus alone takes the grant past an int: 1,000,000,000 + 150 % = 2,500,000,000, against
    // a limit of 2,147,483,647.
    Profiles().ProcessItemPack({Item::GOLD, 1'000'000'000}, PACK_SOURCE::BOX, true, 150);
    EXPECT_EQ(p.GetGold(), INT_MAX) << gold;
}

TEST_F(EconomyTest, EveryProductOnSaleCanBeBoughtAndIsSaved) {
    EventLog events({"BuyIAPSuccess"});
    size_t bought = 0;
    for (const auto* list : {&Catalogue().GetIAPList(), &Catalogue().GetSaleIAPPackage()}) {
        for (const IAPPackage& pack : *list) {
            // Not sold by itself: the test of failed purchases expects a request for it to be
            // answered with a failure.
            if (pack.productID == "pack_double") continue;
            Buy(pack.productID);
            // The running count demands exactly one success event for each purchase, so a missing
            // or a doubled one stops the test at the product concerned.
            ASSERT_EQ(events.heard.size(), ++bought) << pack.productID;
        }
    }
    // Read from the written file and not from the live profile, since the test itself never asks
    // for a save.
    const auto saved = PlayerProfile::FromJsonString(fakes.files->files["/pi4.txt"]);
    EXPECT_EQ(saved->m_BoughtPack.size(), 22u);
    EXPECT_EQ(saved->m_BoughtProducts.size(), 22u);
    // The gems start at 0, so the total is the sum of what the packs pay.
    EXPECT_EQ(saved->m_Diamond, 19550 + 1300 + 3800 + 18100) << "gem packs, subscription, starter packs, sales";
    EXPECT_TRUE(saved->IsHasDoubleGoldEver() && saved->HasRemoveAds() && saved->IsUnlockMainShip(5) &&
                AdsAll::IsRemoveAds());
    EXPECT_EQ(saved->GetVipRank(), 8);
    EXPECT_EQ(saved->GetMaxLife(), 20);
    EXPECT_EQ(saved->GetMaxCarriableSuperBoom(), 3);
    EXPECT_EQ(saved->GetDailyQuests().size(), 5u);
}

TEST_F(EconomyTest, PermanentDoubleGoldPaysEveryCoinTwice) {
    Buy(ProductID("doublegold"));
    Play("level 1\nwait 1");
    GameManager& game = *GameManager::Instance();
    // Dropped at the ship's own position, so that it can be collected without steering.
    game.DropGold(7, game.GetFighter()->Position(), kUp);
    ASSERT_TRUE(WaitUntil([] { return Profile().GetInStageGoldEarn() > 0; }, 10));
    // 7 x 2: the doubling shows in the gold counted during the stage.
    EXPECT_EQ(Profile().GetInStageGoldEarn(), 14);
}

TEST_F(EconomyTest, StarterPackContentsComeOnce) {
    Buy(ProductID("starterpack3"));
    Buy(ProductID("starterpack3"));
    EXPECT_EQ(Profile().GetGem(), 2200);
    EXPECT_EQ(Profile().m_VipPoint, 2000);
}

TEST_F(EconomyTest, EveryFailedPurchaseIsAnswered) {
    fakes.store->approves = false;
    for (const std::string& product :
         {ProductID("pack1"), ProductID("pack4sale"), ProductID("epicbox1sale"), std::string("pack_double")}) {
        // A new log for each product, so events of the one before do not count.
        EventLog events({"BuyIAPSuccess", "BuyIAPFail", "TurnOffLoading"});
        Buy(product);
        // The failure is announced before the loading screen is taken away, and no success is
        // heard.
        EXPECT_THAT(events.heard, ElementsAre("BuyIAPFail", "TurnOffLoading")) << product;
    }
    // Two of the four products are turned down before a request is made.
    EXPECT_EQ(fakes.store->requested.size(), 2u) << "what cannot be granted never reaches the store";
    EXPECT_TRUE(Profile().IsFirstBuy());
}

TEST_F(EconomyTest, PiecesUnlockingAndRanks) {
    Profile().AddPiece(3, 45, PartType::MAIN);
    EXPECT_FALSE(Profile().IsUnlockMainShip(3));
    Profile().AddMainShip(GameData::GetFreshMachinePart(3, PartType::MAIN));
    EXPECT_EQ(Profile().GetAllMachinePartID(PartType::MAIN), (std::vector{1, 2, 3}));
    // Ship 3 already has an entry from its pieces, so adding it again makes no second one.
    EXPECT_EQ(Profile().GetMainMachineParts().size(), 2u);
    Profile().UnlockMainShip(3);
    MachinePart& ship = *Profile().GetMachinePartById(3, PartType::MAIN);
    EXPECT_EQ(ship.level, 1);
    ASSERT_TRUE(ship.IsGoodToRankUp());
    ship.RankUp();
    // Of the 45 pieces 5 are left, counted towards the 60 that the next rank needs.
    EXPECT_EQ(ship.GetProgressRankString(), "5/60");
    EXPECT_EQ(ship.maxLevel, 60);

    // Ranks up with 5 pieces where 60 are needed; the count stops at 0 instead of falling to -55.
    ship.RankUp();
    EXPECT_EQ(ship.piece, 0) << "a rank bought with gems leaves no debt";
    ship.RankUp();
    EXPECT_EQ(ship.rank, 3);
    EXPECT_EQ(ship.GetRankProgress(), 0);
}

TEST_F(EconomyTest, NothingIsOwnedOrBoughtTwice) {
    Profile().UnlockCard(1, 3);
    const float value = Profile().GetTotalValueByCardID(1);
    // The card is owned by now, so claiming the VIP rank must not add to its value.
    Profile().ClaimVip(2);
    EXPECT_EQ(Profile().GetTotalValueByCardID(1), value);
    Profile().UnlockSkill(1);
    Profile().UnlockSkill(1);
    EXPECT_EQ(Profile().GetTotalUnlockedSkill(), 1);

    // Equal amounts of both currencies let the sum below show one payment, whichever of them the
    // offer charges.
    Profile().m_Gold = Profile().m_Diamond = 1000000;
    DevicePiecePackage& offer = Profiles().GetSellingDevicePiecePack().at(1);
    Profiles().BuyDevicePiecePack(offer);
    // The offer is marked as bought by now, so this call neither charges nor grants pieces.
    Profiles().BuyDevicePiecePack(offer);
    EXPECT_EQ(Profile().GetGold() + Profile().GetGem(), 2000000 - offer.price);
    EXPECT_EQ(Profile().GetMachinePartById(offer.id, PartType::SUB)->piece, offer.amount);

    Platform::Settings().SetString(GameData::key_main_selling, "{broken");
    // The stored main ship offer cannot be parsed, so a new one is made. The sub-ship offer has
    // its own setting and remains bought.
    Profiles().LoadDeviePieceToSell();
    EXPECT_GT(Profiles().GetSellingDevicePiecePack().at(0).amount, 0);
    EXPECT_TRUE(Profiles().GetSellingDevicePiecePack().at(1).isBought);
}

TEST_F(EconomyTest, SuperBoostersRespectStockAndCarryLimit) {
    constexpr auto kBoom = SuperPreBoosterType::SUPER_BOOM;
    Profile().AddVipPoint(500);
    Profile().AddSuperPrebooster(kBoom, 4);
    Profile().ActiveSuperBooster(kBoom, 6);
    // A request above the limit activates nothing; it is not cut down to what is allowed.
    EXPECT_EQ(Profile().GetUsingSuperPreBooster().at(kBoom), 0);
    Profile().ActiveSuperBooster(kBoom, 3);
    Profile().ConsumeSuperBooster(kBoom, 3);
    Profile().ClearActiveSuperBooster();
    EXPECT_EQ(Profile().GetTempSuperPreBooster(kBoom), 3);
}

TEST_F(EconomyTest, DuelRecordsAndCombatPower) {
    PlayerProfile& profile = Profile();
    profile.SavePvPInformation(120, true);
    EXPECT_EQ(profile.m_pvp_level, 3);
    EXPECT_EQ(profile.GetProgressRankString(), "120/200");
    profile.SavePvPInformation(-500, false);
    // A loss larger than the points held brings the level down to 1 and no lower.
    EXPECT_EQ(profile.m_pvp_level, 1);
    // One win and one loss make a rate of 50. The document stores these figures as texts, not as
    // numbers.
    EXPECT_NE(fakes.files->files["/pi4.txt"].find(R"("m_win_rate_string":"50","m_pvp_lose_string":"1")"),
              std::string::npos);

    const int power = profile.GetCombatPower();
    profile.UpgradePart(1, PartType::MAIN);
    EXPECT_GT(profile.GetCombatPower(), power);
}

TEST_F(EconomyTest, ProfileRulesMatchTheirWorkedFigures) {
    PlayerProfile& profile = Profile();
    profile.AddVipPoint(5000);
    EXPECT_EQ(profile.GetVipRank(), 6);
    EXPECT_EQ(profile.m_FreeSpinRefill.m_TimeForRefill, 900);
    EXPECT_EQ(profile.GetMaxCarriableSuperShield(), 2);
    EXPECT_EQ(profile.GetMaxCarriableSuperBoom(), 2);
    EXPECT_EQ(profile.GetMaxLife(), 20);
    EXPECT_EQ(profile.m_MaxReviveTime, 2);
    EXPECT_EQ(profile.m_MaxDailyQuestAmount, 5);
    EXPECT_FALSE(profile.HasPermanentReselect());
    // 5000 + 95000 = 100000 points, which is enough for rank 10.
    profile.AddVipPoint(95000);
    EXPECT_EQ(profile.GetVipRank(), 10);
    EXPECT_TRUE(profile.HasPermanentReselect());
    EXPECT_EQ(profile.m_MaxReviveTime, 3);

    TimeRefillUnit lives(1200, 10, 10, "LifeTime");
    // One life has to be missing, as a full unit answers "Full" instead of a time.
    lives.Consume(1);
    for (const auto& [seconds, minutes, hours] : {std::tuple{3599, "59:59", "00:59:59"},
                                                  {61, "01:01", "00:01:01"},
                                                  {1800, "30:00", "00:30:00"},
                                                  {7325, "122:05", "02:02:05"}}) {
        // Set directly, so the texts can be checked without moving the clock.
        lives.m_TimeToNextAdd = seconds;
        // Minutes are not carried into hours in this format: 7325 s is 122 x 60 + 5, so "122:05",
        // while the longer format gives "02:02:05".
        EXPECT_EQ(lives.GetTimeToNextAdd(TimeRefillUnit::TimeFormat::MinutesSeconds, "Full"), minutes);
        EXPECT_EQ(lives.GetTimeToNextAdd(TimeRefillUnit::TimeFormat::HoursMinutesSeconds, "Full"), hours);
    }
    lives.Consume(20);
    EXPECT_EQ(lives.GetCurrentValue(), 0);

    profile.m_IndexLevelPass = 4;
    EXPECT_TRUE(profile.PassedLevel(5));
    EXPECT_EQ(profile.GetLevelPass(), 5);
    // Only the first pass of a level reports true; repeating it changes nothing.
    EXPECT_FALSE(profile.PassedLevel(5));
    EXPECT_EQ(profile.GetLevelPass(), 5);

    // Index 27 is the last of the 28 daily gifts counted from 0, so the claim wraps to the first.
    profile.m_DailyGiftIndex = 27;
    profile.OnClaimDailyGift(Platform::Now());
    EXPECT_EQ(profile.GetDailyGiftIndex(), 0);

    profile._SaleIDCurrent = 12;
    EXPECT_EQ(profile.GetSaleIdCurrent(), 6);

    profile.UnlockSkill(1);
    // More steps than there are levels: the skill stops at 5.
    for (int i = 0; i < 6; ++i) profile.LevelUpSkill(1);
    EXPECT_EQ(profile.GetSkillByID(1)->level, 5);

    ItemPackage dice(Item::GOLD, 0);
    dice.initRandomAmount(2, 5);
    const int drawn = dice.GetAmount();
    // The upper bound is exclusive: 2 to 5 draws 2, 3 or 4.
    EXPECT_TRUE(drawn >= 2 && drawn <= 4) << drawn;
    // The amount is drawn once and then kept, so asking again cannot change what was offered.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dice.GetAmount(), drawn);
}

}  // namespace
}  // namespace q7
