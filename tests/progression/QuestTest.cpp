/*
 * Sends the notifications that play would send and checks what quests, achievements and star
 * missions make of them. ProfileManager passes a notification on to its managers, which count it,
 * announce finished quests and pay rewards into the profile. Profile and managers are shared
 * state, so tests that write quests straight into the profile reload or restart before they read
 * the managers. Saving and loading is part of many checks, because progress has to survive it.
 */
#include <gmock/gmock.h>

#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MainQuestManager.h"
#include "progression/quests/QuestKinds.h"
#include "progression/quests/QuestManager.h"
#include "support/EventLog.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using enum MissionTargetID;
using testing::ElementsAre;

class QuestTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
    }

    // Asked for anew at each call, so that no manager is held across a Restart.
    static ProfileManager& Profiles() { return *ProfileManager::Instance(); }
    static DailyQuestManager& Daily() { return *Profiles().m_DailyQuestManager; }

    /// Puts a quest into the first daily slot, as if it had come from the save.
    static BaseQuest& SetFirstDaily(int kind, int target, std::vector<int> parameters = {}) {
        const auto quest = MakeQuest(kind, 1);
        quest->targetNumber = target;
        quest->subParameters = std::move(parameters);
        // The slot must already exist, as at() throws on an empty list. Boot has filled it by
        // then.
        Profile().m_DailyQuests.at(0) = quest;
        Daily().LoadDailyQuest();
        // Returns the quest that the manager holds after loading, since that is the one that
        // receives notifications.
        return *Daily().m_CurrentDailyQuests.at(0);
    }
};

TEST_F(QuestTest, EachKindCountsItsOwnNotifications) {
    struct Case {
        int kind;
        std::vector<int> parameters;
        std::vector<std::string> infos;
        int collected;
    };
    // DestroyEnemy adds numbers up and stops at the target: 98 and 5 make 103, cut to 100, while
    // "x" and "-3" add nothing. WinLevel takes its two parameters as an inclusive range, so 6 and
    // 15 count and 5 and 16 do not; without a range it counts nothing. UseBooster counts its own
    // booster. UpgradeTinyShip counts each notice, whatever the text. The endless kind keeps the
    // highest value seen, 150 out of 60, 150 and 120, and is not cut to the target.
    const Case cases[] = {
        {QuestKind::DestroyEnemy, {}, {"98", "x", "5", "-3"}, 100},
        {QuestKind::WinLevel, {6, 15}, {"5", "6", "15", "16"}, 2},
        {QuestKind::WinLevel, {}, {"3"}, 0},
        {QuestKind::UseBooster, {2}, {"0", "1", "2", "3"}, 1},
        {QuestKind::UpgradeTinyShip, {}, {"", "7"}, 2},
        {QuestKind::ReachDestroyedEnemyEndlessMode, {}, {"60", "150", "120"}, 150},
    };
    for (const Case& each : cases) {
        const MissionTargetID target = SetFirstDaily(each.kind, 100, each.parameters).targetID;
        // A notice for another target must be ignored. UpgradeTinyShip accepts any text, so it
        // would end at 3 if the target were not compared.
        Profiles().NotifOutsideQuest(PLAY_PVP, "1");
        for (const std::string& info : each.infos) Profiles().NotifOutsideQuest(target, info);
        // The count is read after a save and a reload, so it must have been stored as well as
        // counted.
        Profile().SaveDataToLocal(false);
        Profiles().InitProfile();
        EXPECT_EQ(Daily().m_CurrentDailyQuests.at(0)->collected, each.collected) << "kind " << each.kind;
    }
}

TEST_F(QuestTest, MainTargetsGrowWithLevelAndRank) {
    struct Case {
        int kind, level, rank, target;
    };
    // The first entry spells out Case so that the type of the list can be deduced. The last two
    // lie on either side of a step: level 100 still asks for 100 enemies, level 105 for 200.
    for (const Case each : {Case{QuestKind::DestroyEnemy, 17, 2, 300},
                            {QuestKind::UseBooster, 25, 2, 10},
                            {QuestKind::DestroyBoss, 20, 0, 8},
                            {QuestKind::DestroySmallEnemy, 100, 0, 100},
                            {QuestKind::DestroySmallEnemy, 105, 0, 200}}) {
        EXPECT_EQ(MakeQuest(each.kind, each.rank)->GetTargetByLevel(each.level), each.target) << "kind " << each.kind;
    }
    EXPECT_NE(MakeQuest(QuestKind::DestroyTowerEnemy, 0)->GetDescription(),
              MakeQuest(QuestKind::DestroyMediumEnemy, 0)->GetDescription())
        << "towers are not medium enemies";
    // The kind of reward is drawn at random, hence the many draws. The amount depends on the kind
    // alone here: 3600 gold, 8 gems or a single piece of anything else.
    for (int draw = 0; draw < 50; ++draw) {
        const ItemPackage reward = MainQuestManager::GetRewards(16, 2);
        EXPECT_EQ(reward.amount, reward.item == Item::GOLD ? 3600 : reward.item == Item::GEM ? 8 : 1);
    }
}

TEST_F(QuestTest, MainQuestIsAnnouncedOnceAndReplacedByAnotherKind) {
    MainQuestManager& main = *Profiles().m_MainQuestManager;
    // Listens from here on, so it must be created before the first notification.
    EventLog events({"QuestJustFinished"});
    // The profile records the level before the notice goes out, and the notice is sent twice to
    // show that a finished quest is not announced again.
    Profile().PassedLevel(1);
    Profiles().NotifOutsideQuest(PASSED_ONE_LEVEL, "1");
    Profiles().NotifOutsideQuest(PASSED_ONE_LEVEL, "1");
    // 14 kills stay one short of the third quest's 15, so that quest adds no announcement of its
    // own.
    Profiles().NotifOutsideQuestKillEnemy(EnemyType::MEDIUM, 14);
    EXPECT_EQ(events.heard.size(), 1u);
    EXPECT_EQ(main.m_MainQuests[2]->GetProgressString(), "14/15");

    for (int claim = 0; claim < 5; ++claim) {
        // A copy of the slots, which keeps the old quests at hand after ClaimMainQuest has
        // replaced one.
        const auto before = main.m_MainQuests;
        before[1]->Claim();
        const auto next = main.ClaimMainQuest(*before[1]);
        // The new quest must differ in kind from all the old ones, including the one it replaces.
        for (const auto& quest : before) EXPECT_NE(next->id, quest->id);
        // Compares the pointers: the profile must hold the very quest that was handed out, or
        // later progress would not be saved.
        EXPECT_EQ(Profile().GetMainQuests().at(1), next);
    }
    EXPECT_EQ(Profile().m_MainQuestLevel, 2);
}

TEST_F(QuestTest, MainSlotsLoadSoundAndAFinishedCampaignAsksForNoLevelBeyondIt) {
    const auto saved = [](int kind, int rank, int target, ItemPackage reward) {
        auto quest = MakeQuest(kind, rank);
        quest->isMainQuest = true;
        quest->targetNumber = target;
        quest->rewards = reward;
        return quest;
    };
    const ItemPackage gold{Item::GOLD, 1000};
    // Returns the slots as they are at the time of the call, which matters after each Restart.
    const auto slots = [] { return Profiles().m_MainQuestManager->m_MainQuests; };

    // Taken after level 49, it is still finished by the last level.
    Profile().m_IndexLevelPass = 49;
    // Five quests are saved for three slots, and the last two repeat ranks 0 and 1, so loading has
    // to drop them. The second has a reward of 0 gems and must be given a real one.
    Profile().m_MainQuests = {saved(QuestKind::PassOneLevel, 0, 50, gold),
                              saved(QuestKind::DestroyBoss, 1, 4, {Item::GEM, 0}),
                              saved(QuestKind::DestroyMediumEnemy, 2, 15, gold),
                              saved(QuestKind::DestroyEnemy, 0, 9, gold), saved(QuestKind::DestroyEnemy, 1, 9, gold)};
    Profile().SaveDataToLocal(false);
    Restart();
    ASSERT_EQ(Profile().GetMainQuests().size(), 3u);
    // The target of this kind is a level number, 50, yet the player sees a single step.
    EXPECT_EQ(slots()[0]->GetProgressString(), "0/1");
    EXPECT_GT(slots()[1]->GetRewardAmount(), 0) << "a saved quest without a reward is given one";
    Profile().PassedLevel(50);
    Profiles().NotifOutsideQuest(PASSED_ONE_LEVEL, "50");
    EXPECT_TRUE(slots()[0]->IsCompleted());

    // One saved by a game that offered level 51 gives its slot and rank to a quest that can be done.
    Profile().m_MainQuests.at(0) = saved(QuestKind::PassOneLevel, 0, 51, gold);
    // Kept to show that swapping out the impossible quest is not counted as a claim.
    const int experience = Profile().m_MainQuestExperience;
    Profile().SaveDataToLocal(false);
    Restart();
    const auto first = slots().at(0);
    EXPECT_NE(first->id, QuestKind::PassOneLevel);
    EXPECT_EQ(first->rank, 0);
    EXPECT_EQ(first->inUserID, 0);
    EXPECT_FALSE(first->IsCompleted());
    EXPECT_EQ(Profile().m_MainQuestExperience, experience);
    // As above, profile and manager must share one object.
    EXPECT_EQ(Profile().GetMainQuests().at(0), first);

    // Replacements are drawn at random, so many are taken, in turn from the three slots. With the
    // last level passed, PassOneLevel must not come up in any of them.
    for (int claim = 0; claim < 40; ++claim) {
        const auto quest = slots().at(claim % 3);
        EXPECT_NE(Profiles().m_MainQuestManager->ClaimMainQuest(*quest)->id, QuestKind::PassOneLevel)
            << "claim " << claim;
    }
}

TEST_F(QuestTest, DailyListLastsOneDayAndGrowsWithVipRank) {
    // Progress of 4 out of 9 must still be there after a restart on the same day.
    SetFirstDaily(QuestKind::DestroyBoss, 9).OnCollect(4);
    Profile().AddVipPoint(5000);
    Profile().AddVipPoint(1);
    Restart();
    ASSERT_EQ(Daily().m_CurrentDailyQuests.size(), 5u);
    EXPECT_EQ(Daily().m_CurrentDailyQuests[0]->GetProgressString(), "4/9");

    for (int day = 0; day < 20; ++day) {
        // Moves the clock a whole day, so that JudgeDailyQuest sees a new date and draws a new
        // list. Twenty days are tried because the draw is random.
        fakes.clock->Advance(DateTime::kSecondsPerDay);
        Daily().JudgeDailyQuest();
        const auto& quests = Daily().m_CurrentDailyQuests;
        EXPECT_EQ(quests[0]->collected, 0);
        EXPECT_NE(quests[0]->id, quests[1]->id);
        // The pattern has to match the whole text, so it demands a description that is not empty
        // and has no "{" left, which would be a placeholder nobody filled.
        for (const auto& quest : quests) EXPECT_THAT(quest->GetDescription(), testing::MatchesRegex("[^{]+"));
    }
}

TEST_F(QuestTest, AchievementsLevelUpAndStayFinished) {
    // The totals are set first and loaded after. Index 0 of m_Achievements belongs to achievement
    // 1, whose progress of 0.5 means 5000000 out of 10000000.
    Profile().m_TotalKilledBoss = 2000;
    Profile().m_TotalDestroyedEnemy = 5000000;
    Profile().m_Achievements[0] = 12;
    Profiles().m_AchievementManager->Load();
    EXPECT_FLOAT_EQ(Profiles().m_AchievementManager->GetAchievementByID(1)->getProgress(), 0.5f);

    std::vector<int> gems;
    for (Achievement& bosses = *Profiles().m_AchievementManager->GetAchievementByID(2); !bosses.IsCompletedAll();) {
        // The reward belongs to the current level, so it is noted before onUpLevel moves on to the
        // next. Claiming also comes before the step up, or that level's gems would be skipped.
        gems.push_back(bosses.reward);
        bosses.claimReward();
        bosses.onUpLevel();
    }
    EXPECT_THAT(gems, ElementsAre(5, 10, 15, 20, 30, 40, 50, 60));
    Restart();
    EXPECT_FALSE(Profiles().m_AchievementManager->AnyToClaim());

    EventLog checks({"CheckQuestOrAchievementClaim"});
    Profile().m_TotalPlayedGame = 10;
    Profiles().NotifiAchievement(PLAY_TIME);
    EXPECT_TRUE(checks.heard.empty()) << "games played wake no achievement";
    EXPECT_TRUE(Profiles().m_AchievementManager->GetAchievementByID(8)->IsCompleted()) << "but are read when tested";
}

TEST_F(QuestTest, StarMissionsPayOnceAndOnlyAfterAWin) {
    QuestManager& missions = *Profiles().questManager;
    const auto goldOf = [](MissionTargetID mission) {
        return Catalogue().GetMissionReward(1, GameMode::NORMAL, mission);
    };
    // Runs one attempt at the level and returns the gold it brought. Hits and wins are reported
    // before UpdateQuestProgress, which settles the missions and pays.
    const auto play = [&](bool isWon, bool isHit) {
        const int before = Profile().GetGold();
        missions.LoadQuestByLevel();
        // One enemy is enough to finish the mission with the single notice below. A mission that
        // loading has already marked as done is left as it is.
        if (!missions.m_DestroyAllQuest.isSuccess) missions.m_DestroyAllQuest.Setup(1);
        Profiles().NotifIngameQuest(DESTROY_ALL);
        if (isHit) Profiles().NotifIngameQuest(UNDAMAGED, "false");
        if (isWon) Profiles().NotifIngameQuest(PASSED_LEVEL, "true");
        missions.UpdateQuestProgress(isWon);
        return Profile().GetGold() - before;
    };
    // All enemies are destroyed, but the level is lost, so nothing is paid.
    EXPECT_EQ(play(false, true), 0);
    EXPECT_EQ(play(true, true), goldOf(PASSED_LEVEL) + goldOf(DESTROY_ALL));
    // -1 stands for a mission that is still open. One that was done earlier answers 1, as
    // DESTROY_ALL does below.
    EXPECT_EQ(missions.IsJustFinished(UNDAMAGED), -1);

    missions.m_DestroyAllQuest.Setup(40);  // Left over from another level.
    // The other two missions were paid in the earlier win, so the clean win brings the gold for
    // UNDAMAGED alone.
    EXPECT_EQ(play(true, false), goldOf(UNDAMAGED));
    EXPECT_EQ(missions.IsJustFinished(DESTROY_ALL), 1);
    EXPECT_EQ(play(true, true), 0);
    EXPECT_EQ(Profile().GetTotalStar(), 3);
}

TEST_F(QuestTest, RealPlayAdvancesEverythingAndItSurvivesARestart) {
    // The target is far above what this session can kill. A lower one would cut the count and
    // break the comparison with the achievement at the end.
    SetFirstDaily(QuestKind::DestroyEnemy, 10000);
    Play("loadout 1 1 1 30\nlevel 1\nautopilot on\nuntil won 300\nautopilot off\nmenu");
    Play("mode ENDLESS\nautopilot on\nwait 25");
    // Restarts in the middle of endless play, without going back to the menu, so the progress must
    // have been saved along the way.
    Restart();
    EXPECT_TRUE(Profile().IsPassedLevel(1, GameMode::NORMAL));
    EXPECT_TRUE(Profile().GetMainQuests().at(0)->IsCompleted());
    EXPECT_GT(Profile().GetMainQuests().at(1)->collected, 0);
    EXPECT_GT(Profile().GetCurrentEndlessProgress(), 0);
    // Both counters started from nothing and saw the same kills in both modes, so they must agree.
    EXPECT_EQ(Daily().m_CurrentDailyQuests.at(0)->collected,
              Profiles().m_AchievementManager->GetAchievementByID(1)->collected);
}

}  // namespace
}  // namespace q7
