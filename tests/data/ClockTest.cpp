/*
 * Moves a fake clock forwards and backwards and checks what the profile makes of it: refilled
 * lives, free spins, daily resets, sales and the subscription. Time passes in two ways: Pass jumps
 * while the game runs and lets it take one step, ReloadAfter jumps between a save and a fresh
 * load, as if the game had been closed. The number of lives and the time of the last refill are
 * kept in the settings, apart from the profile document, so tests can damage either one.
 */
#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "support/EventLog.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = DateTime::kSecondsPerDay;

/// The fake clock starts at noon.
class ClockTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
    }

    // The whole jump falls into a single step, so the game sees it as one long gap. A negative
    // number sets the clock back.
    void Pass(double seconds) {
        fakes.clock->Advance(seconds);
        Step(1);
    }

    // The save has to come before the jump, so that the stored times are those of the moment of
    // closing. No step follows, and the profile is seen just as loading leaves it.
    void ReloadAfter(double seconds) {
        Profile().SaveDataToLocal(false);
        fakes.clock->Advance(seconds);
        ProfileManager::Instance()->InitProfile();
    }

    /// Loads the present profile with the lives' unit in the document changed.
    void ReloadWithLives(const char* changes) {
        auto document = nlohmann::ordered_json::parse(Profile().ToJsonString());
        // update replaces the named keys and keeps the unit's others, so a test gives just the
        // values it wants to damage.
        document["m_LifeRefill"].update(nlohmann::ordered_json::parse(changes));
        fakes.files->files["/pi4.txt"] = document.dump();
        ProfileManager::Instance()->InitProfile();
    }
};

TEST_F(ClockTest, LivesRefillWhileClosedAndWhileRunning) {
    Profile().ConsumeLife(3);
    EventLog events({"UpdateLife"});
    ReloadAfter(50 * kMinute);
    // 10 - 3 = 7 lives. Fifty minutes at twenty a life add two and leave ten minutes counted
    // towards the third.
    EXPECT_EQ(Profile().GetCurrentLife(), 9);
    EXPECT_EQ(Profile().GetTimeToNextAdd(), "10:00");
    EXPECT_TRUE(events.heard.empty());

    Pass(10 * kMinute);
    EXPECT_EQ(Profile().GetTimeToNextAdd(), "Full");
    EXPECT_EQ(events.heard.size(), 1u);

    Pass(kDay);
    // Asking for more lives than there are empties the store to 0, not below.
    Profile().ConsumeLife(99);
    Pass(19 * kMinute);
    EXPECT_EQ(Profile().GetCurrentLife(), 0) << "time spent full does not count";
}

TEST_F(ClockTest, AJumpOfTheClockRefillsInOneStep) {
    Profile().ConsumeLife(10);
    EventLog events({"UpdateLife"});
    Pass(3 * kHour + 5 * kMinute);
    // 185 minutes hold nine refills of twenty and 5 minutes over, so 15 remain for the tenth. The
    // nine lives are announced by one event.
    EXPECT_EQ(Profile().GetCurrentLife(), 9);
    EXPECT_EQ(Profile().GetTimeToNextAdd(), "15:00");
    EXPECT_EQ(events.heard.size(), 1u);
}

TEST_F(ClockTest, EditedRefillUnitsAreHeldToSoundValues) {
    SettingsStore& settings = Platform::Settings();
    settings.SetInt("LifeTime", 0);
    // A year since the last refill is far more than enough to fill the lives, so the count shows
    // the limit in force: 20, not the huge number in the document.
    settings.SetString("LastTimeAddLifeTime", Platform::Now().AddDays(-365).ToText());
    ReloadWithLives(R"({"m_MaxVlue": 2147483647, "m_TimeForRefill": 0})");
    EXPECT_EQ(Profile().GetMaxLife(), 20);
    EXPECT_EQ(Profile().GetCurrentLife(), 20);

    // A clock from the future counts from now.
    settings.SetInt("LifeTime", 5);
    settings.SetString("LastTimeAddLifeTime", Platform::Now().AddDays(2).ToText());
    ReloadWithLives(R"({"m_MaxVlue": 10, "m_TimeForRefill": 1200})");
    Pass(20 * kMinute);
    EXPECT_EQ(Profile().GetCurrentLife(), 6);

    // The names of the unit's settings are its own.
    ReloadWithLives(R"({"m_KeyValue": "SuperFetch", "m_KeyTime": "PlayerName"})");
    // Read before the life is consumed, to show that the lives are not written over the setting
    // named in the document.
    const std::string copy = settings.GetString("SuperFetch");
    Profile().ConsumeLife(1);
    EXPECT_EQ(settings.GetString("SuperFetch"), copy);
    EXPECT_EQ(settings.GetString("PlayerName"), "");
    // The 6 lives less one, stored under the unit's proper name.
    EXPECT_EQ(settings.GetInt("LifeTime"), 5);
    Profile().SaveDataToLocal(false);
    EXPECT_THAT(fakes.files->files["/pi4.txt"],
                testing::HasSubstr(R"("m_KeyValue":"LifeTime","m_KeyTime":"LastTimeAddLifeTime"})"));
}

TEST_F(ClockTest, TimeTextsOfOtherKindsAreEmpty) {
    using enum TimeRefillUnit::TimeFormat;
    TimeRefillUnit unit(1200, 10, 10, "LifeTime");
    unit.Consume(1);
    unit.Update();
    EXPECT_EQ(unit.GetTimeToNextAdd(MinutesSeconds, "Full"), "20:00");
    EXPECT_EQ(unit.GetTimeToNextAdd(HoursMinutesSeconds, "Full"), "00:20:00");
    // Numbers that stand for neither of the two formats give an empty text, although a refill is
    // running.
    for (const int other : {0, 1, 4}) {
        EXPECT_EQ(unit.GetTimeToNextAdd(static_cast<TimeRefillUnit::TimeFormat>(other), "Full"), "") << other;
    }
}

TEST_F(ClockTest, ClockSetBackGivesNothingAndTakesNothing) {
    Profile().ConsumeFreeSpin();
    Profile().OnClaimDailyGift(Platform::Now());
    Profile().ClaimOnlineReward(1);
    Profile().CreateNewSale();
    // The times stored at noon now lie two days in the future.
    Pass(-2 * kDay);
    EXPECT_FALSE(Profile().IsGoodToFreeSpin());
    EXPECT_FALSE(Profile().IsLoginInNewDay(Platform::Now()));
    EXPECT_FALSE(Profile().IsGoodToResetDailyQuest());
    EXPECT_TRUE(Profile().IsClaimedOnlineRewards(1));
    EXPECT_EQ(Profile().GetSaleCooldownTime(), "");
    EXPECT_EQ(Profile().GetTimeBeginSpecialOffer(), Platform::Now()) << "a sale from the future is replaced";

    // Half an hour past the original noon, the spin used then is ready again.
    Pass(2 * kDay + 30 * kMinute);
    EXPECT_TRUE(Profile().IsGoodToFreeSpin());
}

TEST_F(ClockTest, TheDayChangesAtMidnight) {
    EventLog events({"OnlineTimeGoal"});
    // Just short of 600 seconds, so the next second reaches the first online goal.
    Profile().m_CurrentOnlineTime = 599.9;
    Wait(1);
    EXPECT_EQ(events.heard.size(), 1u);
    EXPECT_TRUE(Profile().HasAnyOnlineTimeToClaim());
    Profile().ClaimOnlineReward(1);

    // Brings the clock from noon to about 23:59.
    Pass(12 * kHour - kMinute);
    Profile().OnClaimDailyGift(Platform::Now());
    EXPECT_FALSE(Profile().IsLoginInNewDay(Platform::Now()));
    EXPECT_FALSE(Profile().IsGoodToResetDailyQuest());

    Pass(kMinute);
    // The gift was claimed only a minute ago: the calendar date decides, not 24 hours since the
    // claim.
    EXPECT_TRUE(Profile().IsLoginInNewDay(Platform::Now()));
    EXPECT_TRUE(Profile().IsGoodToResetDailyQuest());
    EXPECT_FALSE(Profile().IsClaimedOnlineRewards(1));
    EXPECT_LT(Profile().GetCurrentOnlineTime(), 1);
}

TEST_F(ClockTest, SalesRotateThroughTheirPhases) {
    struct Visit {
        // Counted from the visit before, not from the start.
        double daysLater;
        int phase;
        bool isNewSale;
    };
    // From phase 2 on a sale lasts one day: two halves of a day bring a new one, 0.9 of a day does
    // not, and 0.2 more does. Phase 4 leads back to phase 3.
    for (const Visit visit : {Visit{2, 1, false},
                              {2, 2, true},
                              {0.5, 2, false},
                              {0.5, 2, true},
                              {4, 3, true},
                              {0.9, 3, false},
                              {0.2, 4, true},
                              {5, 3, true}}) {
        ReloadAfter(visit.daysLater * kDay);
        EXPECT_EQ(Platform::Settings().GetInt("IsCheckTimeOpenPack"), visit.phase);
        // ReloadAfter leaves the clock where loading found it, so a sale begun by this load starts
        // exactly now.
        EXPECT_EQ(Profile().GetTimeBeginSpecialOffer() == Platform::Now(), visit.isNewSale) << Platform::Now().ToText();
        EXPECT_EQ(Catalogue().GetIAPPackByID(3)->IsDouble(), Profile()._SaleIDCurrent == 19);
    }
}

TEST_F(ClockTest, SubscriptionEndsAfterTenDaysAndIsNotExtended) {
    ProfileManager::Instance()->OnBuyIAPSuccess(ProductID("premium1"));
    ReloadAfter(9 * kDay);
    ProfileManager::Instance()->OnBuyIAPSuccess(ProductID("premium1"));
    // Both purchases pay their 1300 gems, even while the subscription is running.
    EXPECT_EQ(Profile().GetGem(), 2600);
    Pass(kDay - kMinute);
    EXPECT_EQ(Profile().GetUpgradeDiscountPer(), 15);
    // Ten days after the first purchase, one day after the second: buying again did not move the
    // end.
    Pass(kMinute);
    EXPECT_FALSE(Profile().IsActivedPremiumSub1());
    EXPECT_EQ(Profile().GetUpgradeDiscountPer(), 0);
    EXPECT_EQ(Profile().GetTotalPremiumSelectGame(), 100);
}

}  // namespace
}  // namespace q7
