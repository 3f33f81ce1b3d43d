/*
 * Taps through the reward screens and checks that each prize reaches the profile once. The fixture
 * boots into the menu and opens popups, and Play scripts do the tapping and waiting. A claim takes
 * time, since its reward flies across the screen before it is paid, so a parameterised group ends
 * claims halfway and expects the same sums as for an undisturbed one. The waits therefore carry
 * meaning: the short ones land inside a running claim or spin, the long ones let it finish.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Scenes.h"
#include "menus/common/MenuTools.h"
#include "progression/claims/Flyer.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/rewards/PopupBox.h"
#include "progression/rewards/PopupDailyGift.h"
#include "progression/rewards/PopupOnlineRewards.h"
#include "progression/rewards/PopupSpin.h"
#include "progression/screens/PanelMainQuest.h"
#include "progression/screens/PopupQuest.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

class RewardScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        Play("menu");
    }

    // Waits a second after opening, so that taps reach a popup that has settled, then returns the
    // live screen.
    template <class T, class... Args>
    Ref<T> Open(UIID id, const Args&... setup) {
        OpenPopup<T>(id, setup...);
        Wait(1);
        return FindScreen<T>(id);
    }

    /// Completes the first daily quests, each for 100 gold, and opens their tab.
    void OpenCompletedDailies(size_t count) {
        for (size_t i = 0; i < count; ++i) {
            BaseQuest& quest = *ProfileManager::Instance()->m_DailyQuestManager->m_CurrentDailyQuests.at(i);
            quest.rewards = {Item::GOLD, 100};
            // Collecting the whole target at once completes the quest.
            quest.OnCollect(quest.targetNumber);
        }
        Open<PopupQuest>(UIID::DAILY_QUEST, PopupQuest::kDailyTab);
    }

    /// Everything that the wheel or a box can give, counted together.
    static int Wealth() {
        // Adds unlike things as plain numbers. A prize of 3 gems and one of 3 pieces both raise
        // the sum by 3, so a test can compare the rise with the prize's amount without knowing its
        // kind.
        const PlayerProfile& profile = Profile();
        int total = profile.GetGold() + profile.GetGem();
        for (const auto* stock : {&profile.m_PreBoosters, &profile.m_SuperPreBooster})
            total = std::accumulate(stock->begin(), stock->end(), total);
        for (const PartType type : {PartType::MAIN, PartType::SUB, PartType::COREPOWER}) {
            for (const MachinePart& part : profile.GetAllMachinePart(type)) total += part.piece;
        }
        return total;
    }
};

// What happens to a claim that is under way. Finished leaves it alone and serves as the reference
// for the other three.
enum class Ending { Finished, Closed, SceneChanged, Quit };

// Each test of this group runs once per ending and must reach the same result in all of them.
class InterruptedClaimTest : public RewardScreenTest, public testing::WithParamInterface<Ending> {
protected:
    // Called while a claim is still running. The ten seconds give leftovers of the claim time to
    // pay a second time, which the sums checked afterwards would show.
    void End(UIID screen) {
        switch (GetParam()) {
            case Ending::Finished: break;
            case Ending::Closed: FindScreen(screen)->Hide(); break;
            case Ending::SceneChanged: GameManager::Instance()->ChangeScene("StartMenu"); break;
            case Ending::Quit: Restart(); break;
        }
        Wait(10);
        // A lock on the back key must not outlive the claim. The box screen is exempt from this
        // check.
        EXPECT_FALSE(Gui().IsHoldBackkey && screen != UIID::BOX);
    }
};

TEST_P(InterruptedClaimTest, DailyQuestAndStreakPayOnce) {
    OpenCompletedDailies(2);
    Play("tap Quest1/ClaimDaily\nwait 0.2");
    // The second claim starts while the first is still in the air, so the two overlap.
    Play("tap Quest2/ClaimDaily\nwait 0.2");
    EXPECT_EQ(Profile().GetGold(), 500) << "paid on arrival";
    // Shows that the rewards are really in flight when the ending strikes.
    EXPECT_GE(Scenes::FindComponents<Flyer>().size(), 15u);
    End(UIID::DAILY_QUEST);
    // 500 at the start and 100 for each of the two quests. Paying one twice would give 800.
    EXPECT_EQ(Profile().GetGold(), 700);
    EXPECT_EQ(Profile().GetTotalStorageNormalBox(), 1);
}

TEST_P(InterruptedClaimTest, MainQuestPaysOnce) {
    // All slots get the same reward, so the result does not depend on which quest is claimed.
    for (const auto& quest : Profile().GetMainQuests()) quest->rewards = {Item::GEM, 7};
    ProfileManager::Instance()->NotifOutsideQuestKillEnemy(EnemyType::SMALL, 100);
    Play("wait 1\ntap ClaimMain\nwait 0.3");
    End(UIID::MAIN_QUEST);
    EXPECT_EQ(Profile().GetGem(), 7);
    // The claimed quest has been replaced in its slot by one that still has to be done.
    EXPECT_FALSE(Profile().GetMainQuests().at(1)->IsCompleted());
}

TEST_P(InterruptedClaimTest, AchievementPaysOnce) {
    Profile().m_TotalKilledBoss = 1;
    Open<PopupQuest>(UIID::DAILY_QUEST, PopupQuest::kAchievementTab);
    Play("tap ClaimAchievement\nwait 0.3");
    End(UIID::DAILY_QUEST);
    EXPECT_EQ(Profile().GetGem(), 5);
    EXPECT_EQ(Profile().GetAchievementLevel(2), 1);
}

TEST_F(RewardScreenTest, AClaimOverAPlayScenePaysOnce) {
    Play("level 1\nwait 3");
    GameManager::Instance()->Win();
    // The result screen pays its own rewards, so those have to settle before the gold is noted.
    Play("until screen RESULT\nwait 6");
    const int before = Profile().GetGold();
    OpenCompletedDailies(1);
    Play("tap Quest1/ClaimDaily\nwait 4");
    EXPECT_EQ(Profile().GetGold(), before + 100);
}

TEST_P(InterruptedClaimTest, OnlineRewardPaysOnce) {
    Profile().m_CurrentOnlineTime = 600;
    const auto popup = Open<PopupOnlineRewards>(UIID::ONLINE_REWARDS);
    // Back is pressed while the reward is in the air and must not close the popup.
    Play("tap ClaimOnline\nback\nwait 0.3");
    EXPECT_TRUE(popup->IsLive()) << "locked while the gold flies";
    End(UIID::ONLINE_REWARDS);
    // 500 at the start and 3000 from the reward.
    EXPECT_EQ(Profile().GetGold(), 3500);
    EXPECT_TRUE(Profile().IsClaimedOnlineRewards(1));
}

TEST_P(InterruptedClaimTest, SpinPaysOnce) {
    const auto wheel = Open<PopupSpin>(UIID::SPIN);
    const int before = Wealth();
    Play("tap SpinTicket\nwait 0.5");
    // The slot is settled while the wheel still turns. It is read before End, which may take the
    // wheel away.
    const int prize = Catalogue().GetSpinPackages().at(static_cast<size_t>(wheel->AimedSlot())).item.amount;
    End(UIID::SPIN);
    EXPECT_EQ(Wealth() - before, prize);
    // The ticket is spent even if the spin is cut short, so a restart gives no second try.
    EXPECT_EQ(Profile().GetRemainingSpinTime(), 0);
}

TEST_P(InterruptedClaimTest, BoxPaysOnce) {
    // Every draw is then worth one gem.
    for (BoxRewardPackage& entry : Catalogue().m_NormalBoxRewardPackages) entry.item = {Item::GEM, 1};
    Open<PopupBox>(UIID::BOX);
    Play("tap OpenNormal\nwait 0.3");
    End(UIID::BOX);
    // A normal box makes three draws, at one gem each here.
    EXPECT_EQ(Profile().GetGem(), 3);
    EXPECT_EQ(Profile().GetFreeNormalBox(), 0);
}

// Names each run after its ending, as in Endings/InterruptedClaimTest.SpinPaysOnce/Quit.
INSTANTIATE_TEST_SUITE_P(Endings, InterruptedClaimTest,
                         testing::Values(Ending::Finished, Ending::Closed, Ending::SceneChanged, Ending::Quit),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(RewardScreenTest, MainQuestPanelOpensByItselfAndLocksDuringAClaim) {
    const auto panel = FindScreen<PanelMainQuest>(UIID::MAIN_QUEST);
    for (const auto& quest : Profile().GetMainQuests()) quest->rewards = {Item::STAR, 2};
    ProfileManager::Instance()->NotifOutsideQuestKillEnemy(EnemyType::SMALL, 100);
    // The tap on the tab would normally close the panel, but it falls into a running claim and
    // must be ignored.
    Play("wait 1\ntap ClaimMain\nwait 0.3\ntap MainQuestTab\nwait 0.1");
    EXPECT_TRUE(panel->IsOpen());
    Wait(3);
    EXPECT_EQ(Profile().GetTotalStar(), 2);

    Profile().m_Diamond = 12;
    // Finishing costs 10 of the 12 gems and pays the quest's 2 stars at once, hence the 4 stars
    // and 2 gems below.
    Play("tap Quest1/Finish\nwait 0.2");
    // The same tap closes the panel once the claim is over.
    Play("wait 3\ntap MainQuestTab\nwait 0.5");
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(Profile().GetTotalStar(), 4);
    EXPECT_EQ(Profile().GetGem(), 2);
}

TEST_F(RewardScreenTest, AchievementBehindAFinishedOneCanBeClaimedLevelByLevel) {
    // Puts achievement 1 at its last level and completes it, so that the open one stands behind a
    // finished entry. Ten bosses are enough for two levels of achievement 2, worth 5 and 10 gems.
    Profile().m_TotalDestroyedEnemy = 10000000;
    Profile().m_Achievements[0] = 12;
    Profile().CompleteAchievement(1);
    Profile().m_TotalKilledBoss = 10;
    Restart();
    Play("menu");
    Open<PopupQuest>(UIID::DAILY_QUEST, PopupQuest::kAchievementTab);
    // Reopening the tab binds other achievements to the rows that were moved.
    Play("tap ClaimAchievement\nwait 0.5\ntap DailyTab\ntap AchievementTab\nwait 1\ntap ClaimAchievement\nwait 3");
    EXPECT_EQ(Profile().GetGem(), 15);
    EXPECT_EQ(Profile().GetAchievementLevel(2), 2);
}

TEST_F(RewardScreenTest, OpenQuestScreenRenewsAtMidnight) {
    OpenCompletedDailies(1);
    Play("tap Quest1/ClaimDaily\nwait 0.2");
    // The day changes while the gold is still flying. The list must be renewed, and the old claim
    // must still pay its 100.
    Play("clock 86400\nwait 3");
    EXPECT_EQ(ProfileManager::Instance()->m_DailyQuestManager->GetTotalCompletedQuest(), 0);
    EXPECT_FALSE(Scenes::Find("PopupQuest")->Find("Tick")->IsActive());
    EXPECT_EQ(Profile().GetGold(), 600);
}

TEST_F(RewardScreenTest, EndlessMissionsAreClaimedOneByOne) {
    // 52 enemies complete two missions. The third tap below must find nothing to claim, so the
    // progress stays at 2.
    Profile().AddEndlessEnemyDestroyed(52);
    Play("tap EndlessTab\nwait 1\ntap ClaimEndless\nwait 1\ntap ClaimEndless\nwait 1");
    Play("tap ClaimEndless\nwait 0.2");
    EXPECT_EQ(Profile().GetGold(), 1000);
    EXPECT_EQ(Profile().GetCurrentEndlessProgress(), 2);
}

TEST_F(RewardScreenTest, CalendarRunsItsTwentyEightDays) {
    Profile().m_DailyGiftIndex = Profile().m_Gold = Profile().m_Diamond = 0;
    for (int day = 0; day < 28; ++day) {
        Play("clock 86400");
        // The game keeps its own current date, which has to follow the clock's jump before the
        // gift is opened.
        GameManager::Instance()->dCurrent = Platform::Now();
        Play("tap GiftButton\nwait 0.5\ntap ClaimGift\nwait 2.6");
        // Stops at the first day whose gift was not registered, as the later days would fail along
        // with it.
        ASSERT_FALSE(Profile().IsLoginInNewDay(Platform::Now())) << day;
    }
    // After the 28th gift the index is back at the start.
    EXPECT_EQ(Profile().GetDailyGiftIndex(), 0);
    EXPECT_EQ(Profile().GetGold(), 280000);
    EXPECT_EQ(Profile().GetGem(), 675);
}

TEST_F(RewardScreenTest, SubscriberIsPaidOnlyForAClaimedGift) {
    Profile().ActivePremiumSub1(true);
    Profile().m_DailyGiftIndex = 1;
    Profile().m_Diamond = 0;
    Play("clock 86400");
    GameManager::Instance()->dCurrent = Platform::Now();
    // Looking at the gift and leaving again must not pay the subscriber.
    Play("tap GiftButton\nwait 0.5\nback\nwait 0.5");
    EXPECT_EQ(Profile().GetGem(), 0);
    // Claims the gift, leaves from the benefit screen and visits the gift once more. The second
    // visit must not pay another 300.
    Play(
        "tap GiftButton\nwait 0.5\ntap ClaimGift\nuntil screen DAILY_BENEFIT\nmenu\ntap GiftButton\nwait 0.5\ntap "
        "CloseGift\nwait 0.5");
    EXPECT_EQ(Profile().GetGem(), 300);
}

TEST_F(RewardScreenTest, WheelStopsOnTheSlotItAimedAtHoweverItIsPaid) {
    const auto wheel = Open<PopupSpin>(UIID::SPIN);
    const char* const buttons[] = {"SpinFree", "SpinVideo", "SpinGold", "SpinTicket"};
    for (int spin = 0; spin < 24; ++spin) {
        // Gold and a ticket are topped up in each round, so whichever button is next can be paid
        // for.
        Profile().AddGold(2500);
        Profile().AddRemainingSpinTime(1);
        // Half an hour passes between spins, and back is pressed while the wheel turns, which must
        // not stop it. The four ways of paying take turns, six rounds each.
        Play(fmt::format("clock 1800\nwait 0.1\ntap {}\nwait 0.5\nback", buttons[spin % 4]));
        ASSERT_TRUE(wheel->IsSpinning) << spin;
        // Noted after the spin has been paid for and before the prize arrives, so the difference
        // is the prize alone.
        const int before = Wealth();
        const Ref<SceneObject> prize = wheel->Self().Find("Prize");
        while (!prize->IsActive()) Step(1);
        // The prize shows the slot's own picture, or the ship of a piece, and holds the slot's amount unshown.
        const Ref<SceneObject> slot = wheel->Self().Find(fmt::format("Slot{}", wheel->AimedSlot()));
        // A piece shows its ship in place of the slot's icon, so pictures are compared for the
        // other prizes only.
        if (!prize->Find("Piece")->IsActive()) {
            EXPECT_EQ(prize->Find("Picture")->GetComponent<Image>()->sprite.Name(),
                      slot->Find("Icon")->GetComponent<Image>()->sprite.Name());
        }
        EXPECT_EQ(prize->Find("Amount")->GetComponent<Text>()->GetText(),
                  slot->Find("Amount")->GetComponent<Text>()->GetText());
        EXPECT_FALSE(prize->Find("Amount")->IsActive());
        while (wheel->IsSpinning) Step(1);
        ASSERT_EQ(wheel->SlotUnderPointer(), wheel->AimedSlot()) << spin;
        EXPECT_EQ(Wealth() - before,
                  Catalogue().GetSpinPackages().at(static_cast<size_t>(wheel->AimedSlot())).item.amount);
    }
}

TEST_F(RewardScreenTest, BoxesOpenByEveryWayOfPaying) {
    // Loot is turned into spin tickets to keep it apart from the gold and gems that pay for boxes.
    // The number of tickets then equals the number of draws.
    for (auto* loot : {&Catalogue().m_NormalBoxRewardPackages, &Catalogue().m_EpicBoxRewardPackages}) {
        for (BoxRewardPackage& entry : *loot) entry.item = {Item::SPIN_TICKET, 1};
    }
    PlayerProfile& profile = Profile();
    profile.m_Gold = 5000;
    profile.m_Diamond = 200;
    profile.m_RemainingSpinTime = 0;
    profile.AddStorageNormalBox(1);
    profile.AddStorageEpicBox(1);
    Open<PopupBox>(UIID::BOX);
    // Opens a box, presses back in the middle of it and collects the loot. Returns the tickets won
    // and sets them to 0 for the next call.
    const auto open = [&](const std::string& taps) {
        Play(taps + "\nwait 0.5\nback\nwait 4\ntap ClaimLoot\nwait 0.3");
        return std::exchange(profile.m_RemainingSpinTime, 0);
    };
    // Close is tapped while the box is opening, and the loot must still arrive in full.
    EXPECT_EQ(open("tap OpenNormal\nwait 0.3\ntap Close"), 3);
    EXPECT_EQ(profile.GetTotalStorageNormalBox(), 1) << "the free box goes first";
    EXPECT_EQ(open("tap OpenNormal"), 3);
    // The free box and the stored one are used up by now, so this opening has to be bought.
    EXPECT_EQ(open("tap OpenNormal\nwait 0.5\ntap BuyBox"), 3);
    EXPECT_EQ(open("tap OpenEpic"), 5);
    EXPECT_EQ(open("tap OpenEpic\nwait 0.5\ntap BuyBox"), 5);
    // The two purchases have used up exactly the 5000 gold and 200 gems given above.
    EXPECT_EQ(profile.GetGold() + profile.GetGem(), 0);

    // The pack puts boxes into storage first. Opening one by video must then leave those boxes
    // untouched.
    EXPECT_EQ(open("tap OpenNormal\nwait 0.5\ntap BuyPack\nwait 0.5\nclock 3600\ntap BoxVideo"), 3);
    EXPECT_EQ(profile.GetAdsNormalBox(), 0);
    EXPECT_EQ(profile.GetFreeNormalBox() + profile.GetTotalStorageNormalBox(), 11) << "a video costs no other box";
}

TEST_F(RewardScreenTest, BoxLootShowsThePictureOfItsEntry) {
    // Every entry then pays one gem, but keeps the picture of its place in the list.
    for (BoxRewardPackage& entry : Catalogue().m_NormalBoxRewardPackages) entry.item = {Item::GEM, 1};
    const auto box = Open<PopupBox>(UIID::BOX);
    std::set<std::string> pictures;
    for (int opening = 0; opening < 4; ++opening) {
        Profile().AddStorageNormalBox(1);
        Play("tap OpenNormal\nwait 3.5");
        for (const Ref<SceneObject>& cell : box->Self().Find("NormalPrizes")->Children()) {
            pictures.insert(cell->Find("Icon")->GetComponent<Image>()->sprite.Name());
        }
        Play("tap ClaimLoot\nwait 0.3");
    }
    // If the picture followed the reward, all twelve cells would show the same gem.
    EXPECT_GT(pictures.size(), 1u);
    // Four openings of three draws, at one gem each.
    EXPECT_EQ(Profile().GetGem(), 12);
}

TEST_F(RewardScreenTest, EpicBoxAlwaysHoldsPieces) {
    // The draw is random, so it is repeated often. DrawLoot returns entry ids, which the catalogue
    // resolves to items, and one piece among them is enough.
    for (int box = 0; box < 200; ++box) {
        const std::vector<int> loot = PopupBox::DrawLoot(PopupBox::Kind::Epic);
        ASSERT_TRUE(
            std::ranges::any_of(loot, [](int id) { return IsPiece(Catalogue().GetEpicRewardByID(id)->item.item); }));
    }
}

}  // namespace
}  // namespace q7
