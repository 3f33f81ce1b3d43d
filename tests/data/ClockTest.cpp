#include <gmock/gmock.h>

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

    void Pass(double seconds) {
        fakes.clock->Advance(seconds);
        Step(1);
    }

    void ReloadAfter(double seconds) {
        Profile().SaveDataToLocal(false);
        fakes.clock->Advance(seconds);
        ProfileManager::Instance()->InitProfile();
    }
};

TEST_F(ClockTest, LivesRefillWhileClosedAndWhileRunning) {
    Profile().ConsumeLife(3);
    EventLog events({"UpdateLife"});
    ReloadAfter(50 * kMinute);
    EXPECT_EQ(Profile().GetCurrentLife(), 9);
    EXPECT_EQ(Profile().GetTimeToNextAdd(), "10:00");
    EXPECT_TRUE(events.heard.empty());

    Pass(10 * kMinute);
    EXPECT_EQ(Profile().GetTimeToNextAdd(), "Full");
    EXPECT_EQ(events.heard.size(), 1u);

    Pass(kDay);
    Profile().ConsumeLife(99);
    Pass(19 * kMinute);
    EXPECT_EQ(Profile().GetCurrentLife(), 0) << "time spent full does not count";
}

TEST_F(ClockTest, ClockSetBackGivesNothingAndTakesNothing) {
    Profile().ConsumeFreeSpin();
    Profile().OnClaimDailyGift(Platform::Now());
    Profile().ClaimOnlineReward(1);
    Profile().CreateNewSale();
    Pass(-2 * kDay);
    EXPECT_FALSE(Profile().IsGoodToFreeSpin());
    EXPECT_FALSE(Profile().IsLoginInNewDay(Platform::Now()));
    EXPECT_FALSE(Profile().IsGoodToResetDailyQuest());
    EXPECT_TRUE(Profile().IsClaimedOnlineRewards(1));
    EXPECT_EQ(Profile().GetSaleCooldownTime(), "");
    EXPECT_EQ(Profile().GetTimeBeginSpecialOffer(), Platform::Now()) << "a sale from the future is replaced";

    Pass(2 * kDay + 30 * kMinute);
    EXPECT_TRUE(Profile().IsGoodToFreeSpin());
}

TEST_F(ClockTest, TheDayChangesAtMidnight) {
    EventLog events({"OnlineTimeGoal"});
    Profile().m_CurrentOnlineTime = 599.9;
    Wait(1);
    EXPECT_EQ(events.heard.size(), 1u);
    EXPECT_TRUE(Profile().HasAnyOnlineTimeToClaim());
    Profile().ClaimOnlineReward(1);

    Pass(12 * kHour - kMinute);
    Profile().OnClaimDailyGift(Platform::Now());
    EXPECT_FALSE(Profile().IsLoginInNewDay(Platform::Now()));
    EXPECT_FALSE(Profile().IsGoodToResetDailyQuest());

    Pass(kMinute);
    EXPECT_TRUE(Profile().IsLoginInNewDay(Platform::Now()));
    EXPECT_TRUE(Profile().IsGoodToResetDailyQuest());
    EXPECT_FALSE(Profile().IsClaimedOnlineRewards(1));
    EXPECT_LT(Profile().GetCurrentOnlineTime(), 1);
}

TEST_F(ClockTest, SalesRotateThroughTheirPhases) {
    struct Visit {
        double daysLater;
        int phase;
        bool isNewSale;
    };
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
        EXPECT_EQ(Profile().GetTimeBeginSpecialOffer() == Platform::Now(), visit.isNewSale) << Platform::Now().ToText();
        EXPECT_EQ(Catalogue().GetIAPPackByID(3)->IsDouble(), Profile()._SaleIDCurrent == 19);
    }
}

TEST_F(ClockTest, SubscriptionEndsAfterTenDaysAndIsNotExtended) {
    ProfileManager::Instance()->OnBuyIAPSuccess(ProductID("premium1"));
    ReloadAfter(9 * kDay);
    ProfileManager::Instance()->OnBuyIAPSuccess(ProductID("premium1"));
    EXPECT_EQ(Profile().GetGem(), 2600);
    Pass(kDay - kMinute);
    EXPECT_EQ(Profile().GetUpgradeDiscountPer(), 15);
    Pass(kMinute);
    EXPECT_FALSE(Profile().IsActivedPremiumSub1());
    EXPECT_EQ(Profile().GetUpgradeDiscountPer(), 0);
    EXPECT_EQ(Profile().GetTotalPremiumSelectGame(), 100);
}

}  // namespace
}  // namespace q7
