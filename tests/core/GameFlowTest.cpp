/*
 * Plays whole games through the script language of Play() and checks how they start, pause, end
 * and lead home. Most tests go from boot to the menu and into a mode, then call GameManager
 * directly or kill the ship to force an outcome. They then wait in game time for the screen or
 * scene that should follow. GameManager, the player profile and the popup stack are the shared
 * state that the checks read.
 */
#include <gmock/gmock.h>

#include "battle/hud/HudWidgets.h"
#include "battle/hud/PanelIngame.h"
#include "combat/ship/Fighter.h"
#include "core/audio/SoundManager.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

class GameFlow : public GameTest {
protected:
    // The closing wait matters: a level that has just loaded is still paused by its start hold,
    // and the tests that use this want a running game.
    void Begin(const std::string& game) {
        Boot();
        Play("menu\n" + game + "\nwait 0.5");
    }

    static GameManager& Game() { return *GameManager::Instance(); }

    // Gives nullopt when no popup is open, so a test can compare the result without touching a
    // null canvas.
    static std::optional<UIID> TopPopup() {
        const Ref<UICanvas> top = GUIManager::Instance()->GetCurrentPopup();
        return top ? std::optional(top->ID()) : std::nullopt;
    }
};

struct Ending {
    std::string game;
    bool isWin;
    /// None for the games that go home by themselves.
    std::string result;
};

class Endings : public GameFlow, public testing::WithParamInterface<Ending> {};

TEST_P(Endings, LeadBackToTheMainMenu) {
    const auto& [game, isWin, result] = GetParam();
    Begin(game);
    // With no revives left, the death leads to a loss within the second allowed below instead of
    // to the offer.
    Profile().m_MaxReviveTime = 0;
    if (isWin) {
        Game().Win();
    } else {
        Game().GetFighter()->Dead();
    }
    Play(isWin ? "until won 1" : "until lost 1");
    if (!result.empty()) Play("until screen " + result + " 10\nwait 5\nback");
    // Whatever the ending slowed, paused or muted has to be back to normal once the menu is up.
    Play("until scene MainMenu 15\nuntil screen MAIN_MENU 1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Game().IsPause);
    EXPECT_TRUE(SoundManager::Instance()->m_MenuBG->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, Endings,
    testing::Values(Ending{"level 1", true, "RESULT"}, Ending{"level 1", false, "RESULT"},
                    Ending{"mode TRIAL", true, ""}, Ending{"mode TRIAL", false, ""}, Ending{"mode ENDLESS", true, ""},
                    Ending{"mode ENDLESS", false, "RESULT_ENDLESS"}, Ending{"mode ENDLESS_EDITOR", false, ""},
                    Ending{"mode PVP", true, "PVP_RESULT"}, Ending{"mode PVP", false, "PVP_RESULT"},
                    Ending{"mode BOSS_EVENT", true, "BOSS_MODE_RESULT"},
                    Ending{"mode BOSS_EVENT", false, "BOSS_MODE_RESULT"}),
    [](const testing::TestParamInfo<Ending>& ending) {
        // Test names may hold letters, digits and underscores, so the part up to the space is cut:
        // "mode PVP" won becomes "PVP_Won", and "level 1" lost becomes "1_Lost".
        return ending.param.game.substr(ending.param.game.find(' ') + 1) + (ending.param.isWin ? "_Won" : "_Lost");
    });

TEST_F(GameFlow, TheFirstLaunchGoesStraightIntoLevelOneAndHomeWithOneTrackPlaying) {
    Boot();
    Play("until scene StartMenu\nwait 1\ntap 540 1400\nuntil scene Level_Scene\nwait 1");
    EXPECT_EQ(Game().GetScenename(), "Level_Scene");
    EXPECT_TRUE(Game().isImmortal);
    Game().OnHome();
    Play("until scene MainMenu");
    EXPECT_FALSE(SoundManager::Instance()->m_IngameBG->IsPlaying());
}

TEST_F(GameFlow, ASecondSceneChangeDuringTheFirstIsIgnored) {
    Boot();
    Play("menu");
    std::string arrived;
    Game().ChangeScene("StartMenu", {&Game(), [&] { arrived += "title"; }});
    // Asked for while the first change is still running, so neither this scene nor its callback
    // may take effect.
    Game().ChangeScene("EndlessMode", {&Game(), [&] { arrived += "endless"; }});
    Wait(5);
    EXPECT_EQ(arrived, "title");
    EXPECT_EQ(Scenes::ActiveName(), "StartMenu");
}

TEST_F(GameFlow, AnOutcomeIsAppliedOnce) {
    Begin("mode BOSS_EVENT");
    const int gold = Profile().GetGold();
    // The points are paid out as gold with the fraction cut off, so 1234.9 adds 1234. The second
    // loss and the late win must add nothing.
    Game().m_bossEventPointTemp = 1234.9f;
    Game().Lose(0);
    Game().Lose(0);
    Game().Win();
    EXPECT_EQ(Profile().GetGold(), gold + 1234);
    EXPECT_EQ(Profile().GetLoseStreak(), 1);
    EXPECT_FALSE(Game().IsWon);

    Play("menu\nlevel 1\nwait 0.5");
    // Spending lives first leaves room for the one that the win gives back. The second win must
    // not give another.
    Profile().ConsumeLife(3);
    const int lives = Profile().GetCurrentLife();
    Game().Win();
    Game().Win();
    Game().Lose(0);
    EXPECT_EQ(Profile().GetCurrentLife(), lives + 1);
    EXPECT_EQ(Profile().GetLevelPass(), 1);
    // The loss in the boss event above had set the streak to 1, and the win clears it.
    EXPECT_EQ(Profile().GetLoseStreak(), 0);
}

TEST_F(GameFlow, OneReviveIsOfferedAndTheCameraWaitsForIt) {
    Begin("level 1");
    Game().GetFighter()->Dead();
    // Taken at the moment of death and compared exactly later, so even a small drift of the camera
    // while the offer is pending would fail.
    const Vec3 stopped = Game().m_CameraController->Position();
    Play("until screen ASK_REVIVE 4");
    EXPECT_EQ(Game().m_CameraController->Position(), stopped);

    GUIManager::Instance()->GetCurrentPopup()->OnClose();
    Game().Revive();
    Wait(1);
    EXPECT_GT(Game().m_CameraController->Position().y, stopped.y);
    Game().GetFighter()->Dead();
    // Checked without any wait: the second death is a loss at once, as the one revive is used up.
    EXPECT_TRUE(Game().IsLoss);
}

TEST_F(GameFlow, AWinWithdrawsTheReviveOffer) {
    Boot();
    // The win arrives at two different points after the death. In both cases the three seconds
    // that follow must pass without a popup, and the result screen comes after them.
    for (const float wreckSeconds : {1.0f, 3.5f}) {
        Play("menu\nlevel 1\nwait 0.5");
        Game().GetFighter()->Dead();
        Wait(wreckSeconds);
        Game().Win();
        Wait(3);
        EXPECT_FALSE(Game().IsPreLose);
        EXPECT_EQ(TopPopup(), std::nullopt);
        Play("until screen RESULT 2");
    }
}

TEST_F(GameFlow, APauseDuringTheStartHoldLasts) {
    Boot();
    Play("menu\nlevel 1");
    ASSERT_TRUE(Game().IsPause);
    // Two pauses now overlap. When the start hold runs out it must not lift the one that the
    // player asked for.
    GUIManager::Instance()->GetPanelIngame()->OnPause();
    Wait(1);
    EXPECT_TRUE(Game().IsPause);
    EXPECT_EQ(TopPopup(), UIID::PAUSE);
}

TEST_F(GameFlow, ATrialSpendsNoPreBoosters) {
    Boot();
    Play("menu");
    Profile().UsePreBooster(PreBoosterType::MAGNET, true);
    // Read after the booster is chosen, so the comparison covers just what starting the trial
    // does.
    const int stock = Profile().GetTotalPreBooster(PreBoosterType::MAGNET);
    Play("mode TRIAL\nwait 0.5");
    EXPECT_EQ(Profile().GetTotalPreBooster(PreBoosterType::MAGNET), stock);
    EXPECT_FALSE(Game().IsUsingPreBooster(PreBoosterType::MAGNET));
}

TEST_F(GameFlow, AMissingLevelGoesHome) {
    Boot();
    Play("menu");
    Profile().SetSelectedLevel(999);
    Game().ChangeScene("Level_Scene");
    Play("until scene Level_Scene\nuntil scene MainMenu");
    // Both messages belong to the expected outcome: the level has no template, and so the scene
    // has no backdrop either.
    ExpectError("no template for level 999");
    ExpectError("has no backdrop");
}

TEST_F(GameFlow, DeveloperKeysNeedGodModeAndSurviveWithoutAShip) {
    // Posts the characters as key events in one go, then runs ten frames so that the game can
    // handle them.
    const auto press = [this](std::string_view keys) {
        for (const char key : keys) Input::Post({.kind = InputEvent::Kind::Key, .key = Key{key}});
        Step(10);
    };
    Boot();
    Play("menu");
    const int gold = Profile().GetGold();
    press("g");
    EXPECT_EQ(Profile().GetGold(), gold);
    Platform::Settings().SetInt("key_god_mode", 1);
    // Just the "g" adds gold. The other keys are pressed in the menu, where there is no ship for
    // them to act on, and must do no harm.
    press("g qwl");
    EXPECT_EQ(Profile().GetGold(), gold + 1000);
    Play("level 1\nwait 0.5");
    // In a running level the space key wins the game.
    press(" ");
    EXPECT_TRUE(Game().IsWon);
}

TEST_F(GameFlow, TheGameAfterATrialFliesTheUpgradedShipAgain) {
    Boot();
    Play("menu");
    Profile().GetMachinePartById(1, PartType::MAIN)->level = 20;
    Profile().SetTrial(3, TRIAL_TYPE::MAIN_SHIP);
    Play("mode TRIAL\nwait 0.5");
    // Leaves the trial halfway, without a win or loss, so its borrowed ship has to be dropped on
    // the way home too.
    Game().OnHome();
    Play("until scene MainMenu\nlevel 1\nwait 0.5");
    EXPECT_EQ(Game().GetFighter()->GetCurrentPartLevel(PartType::MAIN), 20);
}

TEST_F(GameFlow, APauseTakenDuringTheStartHoldLasts) {
    Boot();
    // Taps the real button 0.05 seconds into the hold, and later checks that Resume still ends the
    // pause.
    Play("menu\nlevel 1\nwait 0.05\ntap Pause\nwait 1");
    ASSERT_EQ(TopPopup(), UIID::PAUSE);
    EXPECT_TRUE(Game().IsPause);
    Play("tap Resume\nwait 0.5");
    EXPECT_FALSE(Game().IsPause);
}

TEST_F(GameFlow, ALevelsDifficultyDoesNotCarryOverIntoTheEndlessMode) {
    Boot();
    Play("level 1 CRAZY\nmenu");
    Profile().SetPlayMode(PlayMode::PM_ENDLESS);
    // Enters through the details screen as a player would; the difficulty chosen for the level
    // before must be back to NORMAL here.
    Play("open MAP_DETAILS\ntap Play\nuntil scene EndlessMode");
    EXPECT_EQ(Game().GetCurrentGameMode(), GameMode::NORMAL);
}

TEST_F(GameFlow, ALostGameCannotBeRevived) {
    Begin("level 1");
    Game().GetFighter()->Dead();
    // Comes straight after the death, before the offer could open, so the revive that follows has
    // nothing to act on.
    Game().Lose(0);
    Game().Revive();
    EXPECT_TRUE(Game().IsLoss);
    EXPECT_TRUE(Game().GetFighter()->IsDead());
}

TEST_F(GameFlow, TheDuelAnnouncesAFallenOpponentAfterAMoment) {
    Begin("mode PVP");
    // Keeps the player's own ship alive through the wait, so the duel is not lost before the
    // warning is due.
    Game().isImmortal = true;
    Game().SpectatorOpponentComplete();
    // The warning has to appear between 2.5 and 3.5 seconds after the opponent falls.
    Wait(2.5f);
    EXPECT_FALSE(Scenes::FindComponent<UIPvPWarning>());
    Wait(1);
    EXPECT_TRUE(Scenes::FindComponent<UIPvPWarning>());
}

}  // namespace
}  // namespace q7
