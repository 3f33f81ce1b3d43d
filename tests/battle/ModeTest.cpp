/*
 * Plays the campaign, endless, duel and boss event modes from their tabs on the main menu to their
 * results, and checks worlds, lives and gold on the way. Tests write the needed progress into the
 * profile, enter with Launch, let the autopilot fight, and end by winning, quitting or Surrender
 * before GoHomeFrom returns to the menu. Launch needs the main menu on screen, so OpenMenu or
 * GoHomeFrom has to come first.
 */
#include "battle/BattleTest.h"
#include "battle/waves/EndlessSpawner.h"
#include "battle/waves/EndlessSpawnerEditor.h"
#include "battle/world/BackgroundController.h"
#include "battle/world/EnviromentController.h"
#include "engine/platform/Platform.h"

namespace q7 {

namespace {

/// Each mode by touch, from the main menu through the loadout popup to its end and home again.
class Modes : public BattleTest {
protected:
    void Launch(const std::string& tab, const std::string& scene) {
        Play("tap " + tab + "\nwait 1\ntap PlayButton\nuntil screen MAP_DETAILS 2\nwait 0.5\ntap Content/Play");
        Play("until scene " + scene + "\nwait 0.5");
    }

    void GoHomeFrom(const std::string& screen) {
        Play("until screen " + screen + " 10\nwait 0.5\ntap Home\nuntil scene MainMenu 10");
    }

    /// Sits in the enemy's way without firing.
    void Surrender() {
        // The autopilot goes off first so that it does not steer against the finger. The finger
        // stays down during the whole wait and is lifted once IsGoodToPause turns false, which
        // serves here as the sign that the fight is over.
        Play("autopilot off\ndown 540 1400\nmove 540 700");
        Game().GetFighter()->StopFire();
        ASSERT_TRUE(WaitUntil([] { return !Game().IsGoodToPause(); }, 300));
        Play("up");
    }
};

TEST_F(Modes, TheCampaignsFirstLevelsAreWon) {
    OpenMenu();
    for (int level = 1; level <= 2; ++level) {
        Launch("CampaignTab", "Level_Scene");
        ASSERT_EQ(Game().m_CurrentLevel, level);
        Play("autopilot on\nuntil won 150\nautopilot off");
        GoHomeFrom("RESULT");
        Play("menu");
        Profile().SetSelectedLevel(level + 1);
    }
    EXPECT_EQ(Profile().GetLevelPass(), 2);
}

TEST_F(Modes, ALevelLiesInItsOwnWorldWhateverWasPlayedBefore) {
    OpenMenu();
    // A world spans five levels, so the world is (level - 1) / 5 + 1: level 50 gives 10, 6 gives 2
    // and 5 gives 1. Each start follows a different world, so a backdrop left over from the one
    // before would show.
    for (const auto& [level, world] : {std::pair{50, "World10"}, {6, "World2"}, {5, "World1"}}) {
        Play(fmt::format("level {}\nwait 0.1", level));
        EXPECT_EQ(Game().m_EnviromentController->m_BackgroundController->Self().Name(), world);
    }
}

TEST_F(Modes, EndlessGoesThroughABossIntoTheThirdWorld) {
    OpenMenu();
    Profile().m_IndexLevelPass = 4;
    Play("loadout 1 1 1 30");
    Launch("EndlessTab", "EndlessMode");
    Play("autopilot on");
    ASSERT_TRUE(WaitUntil([] { return Game().m_EndlessSpawner->IsBossFighting; }, 300));
    const auto backdrop = [] { return Game().m_EnviromentController->m_BackgroundController->Self().Name(); };
    EXPECT_EQ(backdrop(), "World2");
    ASSERT_TRUE(WaitUntil([&] { return backdrop() == "World3"; }, 120));
    // The first lap's enemies would take many minutes over so strong a ship.
    Game().GetFighter()->m_HP = 1;
    Surrender();
    Play("until screen ASK_REVIVE 10\nwait 0.5\ntap GiveUp");
    GoHomeFrom("RESULT_ENDLESS");
}

TEST_F(Modes, ADuelPaysNoGoldAndCanBeGivenUp) {
    OpenMenu();
    Profile().m_IndexLevelPass = 5;
    Platform::Settings().SetInt("CreatePvPName", 1);
    Launch("DuelTab", "EndlessPvPMode");
    Play("autopilot on\nwait 15\nautopilot off\nback\nwait 0.5");
    EXPECT_FALSE(Game().IsPause);
    // Kills are checked first, so that zero gold cannot simply mean that nothing was shot down.
    EXPECT_GT(Profile().m_LastDestroyedEnemyAmount, 0);
    EXPECT_EQ(Profile().GetInStageGoldEarn(), 0);
    Play("tap Quit\nuntil lost 1");
    GoHomeFrom("PVP_RESULT");
}

TEST_F(Modes, TheDesignersListPlaysOnceAndItsPauseLeadsHome) {
    OpenMenu();
    Profile().m_IndexLevelPass = 4;
    // With this setting the same EndlessTab leads to the EndlessModeEditor scene instead of
    // EndlessMode.
    Platform::Settings().SetInt("key_endlessEditor", 1);
    Play("loadout 1 1 1 20");
    Launch("EndlessTab", "EndlessModeEditor");
    Play("autopilot on");
    // Both conditions are needed, because a spawner can be gone while its enemies still fly.
    ASSERT_TRUE(WaitUntil([] { return Game().m_MapGroup->Self().ChildCount() == 0 && LiveEnemies().empty(); }, 120));
    Wait(5);
    // The reference turns empty if this backdrop is destroyed, so finding it alive five seconds
    // later shows that no further world has replaced it.
    const Ref<BackgroundController> backdrop = Game().m_EnviromentController->m_BackgroundController;
    Wait(5);
    EXPECT_TRUE(backdrop);
    Play("autopilot off\ntap Pause");
    GoHomeFrom("PAUSE_ENDLESS");
}

TEST_F(Modes, TheBossEventPaysItsPointsAsGold) {
    OpenMenu();
    Profile().m_IndexLevelPass = 20;
    Launch("BossEventTab", "BossEventMode");
    EXPECT_EQ(Profile().GetCurrentLife(), 7);
    Play("autopilot on");
    ASSERT_TRUE(WaitUntil([] { return Game().m_bossEventPointTemp > 1000; }, 120));
    // Gold picked up in flight is subtracted on both sides, so pick-ups during the surrender do
    // not disturb the sum. With 520 gold, 20 of it from this stage, the purse is 500; 1200.9
    // points then have to make it 1700, as the cast drops the fraction.
    const int purse = Profile().GetGold() - Profile().GetInStageGoldEarn();
    Surrender();
    Play("until screen BOSS_MODE_RESULT 10");
    EXPECT_EQ(Profile().GetGold() - Profile().GetInStageGoldEarn(),
              purse + static_cast<int>(Game().m_bossEventPointTemp));
    GoHomeFrom("BOSS_MODE_RESULT");
}

}  // namespace

}  // namespace q7
