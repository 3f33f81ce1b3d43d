/*
 * Opens the popups around a battle (loadout, pause, revive, lives, reselect and results) and
 * checks what they charge, store and show. Tests prepare the profile, open a popup by touch or
 * through OpenLoadout, and then read the profile, the topmost popup or label texts. Several call a
 * popup's handler again right after tapping its button, to prove that a purchase or a start counts
 * once even if the request arrives twice. The profile has to be prepared before a popup is set up,
 * because its contents are taken from there.
 */
#include <gmock/gmock.h>

#include "battle/BattleTest.h"
#include "battle/hud/PanelIngame.h"
#include "battle/loadout/PopupAskReselect.h"
#include "battle/loadout/PopupBuyPrebooster.h"
#include "battle/loadout/PopupMapDetails.h"
#include "battle/popups/PopupAskLife.h"
#include "battle/popups/PopupAskRevive.h"
#include "battle/results/PopupPvPResult.h"
#include "battle/results/PopupResult.h"
#include "battle/showcase/UIShip.h"
#include "core/framework/EventManager.h"
#include "data/GameText.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

namespace q7 {

namespace {

class Popups : public BattleTest {
protected:
    // Opens the loadout directly, without the main menu's tabs. The mode goes into the profile
    // first, since Setup takes no argument and has to find it there.
    void OpenLoadout(PlayMode mode = PlayMode::PM_CAMPAIGN) {
        Profile().SetPlayMode(mode);
        Screen<PopupMapDetails>(UIID::MAP_DETAILS)->Setup();
        GUIManager::Instance()->ShowUIPopup(UIID::MAP_DETAILS, true);
        Wait(0.5f);
    }

    // Reaches the wanted number by consuming the difference: with 10 lives, SetLives(2) consumes
    // 8. The tests use it to lower the count.
    static void SetLives(int lives) { Profile().ConsumeLife(Profile().GetCurrentLife() - lives); }

    static std::string TextOf(UIID screen, std::string_view path) {
        return Screen<UICanvas>(screen)->Self().Find(path)->GetComponent<Text>()->GetText();
    }

    /// What the player can read on it.
    static std::vector<std::string> ShownTexts(UIID screen) {
        std::vector<std::string> texts;
        for (const Ref<Text>& label : Screen<UICanvas>(screen)->Self().GetComponentsInChildren<Text>()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }
};

TEST_F(Popups, TheBackKeyEitherPausesOrResumes) {
    Begin("level 1");
    Play("tap Pause\nwait 0.5");
    // The position is copied while paused and compared exactly a second later, so even a slight
    // camera drift during the pause fails the test.
    const Vec3 camera = GameManager::CameraPosition();
    Wait(1);
    EXPECT_EQ(GameManager::CameraPosition(), camera);

    Play("back\nwait 0.5");
    EXPECT_FALSE(Game().IsPause);
    // Half a second after resuming, the game is running again but at a tenth of its speed. The
    // next back key has to pause it from this slow state too.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Play("back\nwait 0.5");
    EXPECT_TRUE(Game().IsPause);
    EXPECT_EQ(TopPopup(), UIID::PAUSE);
}

TEST_F(Popups, ThePauseSwitchesAct) {
    Begin("level 1");
    Play("tap Pause\nwait 0.5\ntap Sound\ntap Music\ntap Vibrate\ntap TouchMode");
    // The sum is -3 when each of the three switches reads -1 after its tap; a switch that ignored
    // its tap would spoil it.
    EXPECT_EQ(Game().GetSoundState() + Game().GetMusicState() + Game().GetVibrateState(), -3);
    EXPECT_EQ(Game().GetFighter()->m_ControlMode, ControlMode::TOUCH);
    EXPECT_EQ(Profile().GetSelectedControlMode(), ControlMode::TOUCH);
}

TEST_F(Popups, AReviveIsPaidOnce) {
    Begin("level 2");
    Profile().m_Gold = 5000;
    Game().GetFighter()->Dead();
    Play("until screen ASK_REVIVE\nwait 0.5\ntap PayGold");
    const auto offer = Screen<PopupAskRevive>(UIID::ASK_REVIVE);
    // The tap has already paid, so both calls reach an offer that is settled. Gold goes from 5000
    // to 3000; a second charge would leave 1000, and an accepted cancel would count as a loss.
    offer->OnBuy();
    offer->OnCancel();
    Wait(1);
    EXPECT_EQ(Profile().GetGold(), 3000);
    EXPECT_EQ(Game().m_TotalReviveThisGame, 1);
    EXPECT_FALSE(Game().IsLoss);
}

TEST_F(Popups, LivesAreSoldOnceAndNeverToAFullCounter) {
    OpenMenu();
    Profile().m_Gold = 20000;
    SetLives(0);
    OpenLoadout();
    Play("tap Play\nuntil screen ASK_LIFE\nwait 0.5\ntap PayGold");
    const auto popup = Screen<PopupAskLife>(UIID::ASK_LIFE);
    // A repeat of the purchase just tapped. One sale takes 5000 of the 20000 gold and gives five
    // lives; two would leave 10000.
    popup->OnUseGold();
    Play("wait 0.5\nback\nwait 1");
    EXPECT_EQ(Profile().GetGold(), 15000);
    EXPECT_EQ(Profile().GetCurrentLife(), 5);
    EXPECT_EQ(TopPopup(), UIID::MAP_DETAILS);

    // Five more lives fill the counter. The popup is then set up and shown by hand, and its gold
    // button must leave the 15000 untouched.
    Profile().AddLife(5);
    popup->Setup();
    GUIManager::Instance()->ShowUIPopup(popup, false);
    Play("wait 0.5\ntap PayGold");
    EXPECT_EQ(Profile().GetGold(), 15000);
}

TEST_F(Popups, AVideoPaysForALifeForGemsAndForARevive) {
    usesStandIns = true;
    // The engine is reset after the flag is set and before the menu opens, so the whole test runs
    // on an engine started with the flag on.
    ResetEngine();
    OpenMenu();
    SetLives(0);
    OpenLoadout();
    Play("tap Play\nuntil screen ASK_LIFE\nwait 0.5\ntap Watch\nwait 7");
    EXPECT_EQ(Profile().GetCurrentLife(), 1);

    // Gems are compared with the count before the video, so the test does not depend on how many a
    // new profile holds.
    const int gems = Profile().GetGem();
    Screen<PopupMapDetails>(UIID::MAP_DETAILS)->OnGetGemFree();
    Wait(7);
    EXPECT_EQ(Profile().GetGem(), gems + 20);

    Play("menu\nlevel 2\nwait 0.5");
    Game().GetFighter()->Dead();
    Play("until screen ASK_REVIVE\nwait 0.5\ntap Watch\nwait 7");
    EXPECT_EQ(Game().m_TotalReviveThisGame, 1);
}

TEST_F(Popups, ALevelWithoutARequirementStarts) {
    // The empty list is put in place before the menu opens. With the ordinary data, level 30 stops
    // such a ship at UPGRADE_REMIND, as WeakShipsAreWarnedOnce shows; with no entry for the level,
    // Play has to go straight to the scene.
    OverrideAsset("Data/RequireDevicePower.json", "[]");
    OpenMenu();
    Profile().m_IndexLevelPass = 30;
    Profile().SetSelectedLevel(30);
    OpenLoadout();
    Play("tap Play\nuntil scene Level_Scene 10");
}

TEST_F(Popups, ABoosterIsBoughtOnceAndCarriedIntoTheGame) {
    OpenMenu();
    Profile().m_Gold = 12000;
    Profile().m_SuperPreBooster = {0, 0};
    OpenLoadout();
    Play("tap ShieldSelector/Add\nuntil screen BUY_PREBOOSTER\nwait 0.5\ntap Buy");
    // Asks for the same purchase again. One costs 5000 and brings three shields, so 7000 gold and
    // a stock of 3 remain; a second would leave 2000 and 6.
    Screen<PopupBuyPrebooster>(UIID::BUY_PREBOOSTER)->OnBuy();
    Wait(1);
    EXPECT_EQ(Profile().GetGold(), 7000);
    EXPECT_EQ(TextOf(UIID::MAP_DETAILS, "ShieldSelector/Stock"), "3");

    Profile().m_MaxCarriableSuperShield = 2;
    // The loadout is already open, so the event tells it about the new limit before the selector
    // is tapped.
    EventManager::TriggerEvent("UpdatePreBooster");
    Play("tap ShieldSelector\ntap ShieldSelector\ntap Play\nuntil scene Level_Scene\nwait 1");
    // The first shield is still up when the second is asked for.
    const Ref<PanelIngame> hud = GUIManager::Instance()->GetPanelIngame();
    Play("tap SuperShield");
    // Two shields were carried in and the tap has used one. This request has to be refused without
    // cost, since accepting it would bring the count to 0.
    hud->OnActiveSuperShield();
    EXPECT_EQ(TextOf(UIID::INGAME, "SuperShield/Count"), "1");
}

TEST_F(Popups, AStartChargesItsLivesOnce) {
    OpenMenu();
    // Two lives are too few for the boss event, which asks for more instead of starting, but
    // enough for a campaign level.
    SetLives(2);
    OpenLoadout(PlayMode::PM_BOSS_EVENT);
    Play("tap Play\nuntil screen ASK_LIFE 1\nwait 0.5\nback\nwait 1");

    OpenLoadout();
    // Both events arrive before the scene changes. The final count of 1 shows that one start was
    // charged and that the refused boss event took nothing.
    EventManager::TriggerEvent("PlayLevel");
    EventManager::TriggerEvent("PlayLevel");
    Play("until scene Level_Scene");
    EXPECT_EQ(Profile().GetCurrentLife(), 1);
}

// The duel and the boss event have no missions of their own; their rules are told on their pages of the main menu.
TEST_F(Popups, OnlyTheCampaignsLoadoutAndPauseListMissionsAndNeitherTellsAModesRules) {
    OpenMenu();
    const std::string firstMission = GameText(520);
    const auto rules = testing::AnyOf(GameText(650), GameText(651));
    for (const PlayMode mode : {PlayMode::PM_CAMPAIGN, PlayMode::PM_PVP}) {
        SCOPED_TRACE(static_cast<int>(mode));
        OpenLoadout(mode);
        const auto texts = ShownTexts(UIID::MAP_DETAILS);
        // The bool compares as a number: the text has to appear exactly once for the campaign and
        // not at all for the duel.
        EXPECT_EQ(std::ranges::count(texts, firstMission), mode == PlayMode::PM_CAMPAIGN);
        EXPECT_THAT(texts, testing::Not(testing::Contains(rules)));
    }
    for (const char* game : {"level 1", "mode BOSS_EVENT"}) {
        SCOPED_TRACE(game);
        Play(game + std::string("\nwait 0.5\ntap Pause\nwait 0.5"));
        const auto texts = ShownTexts(UIID::PAUSE);
        EXPECT_EQ(std::ranges::count(texts, firstMission), std::string_view(game) == "level 1");
        EXPECT_THAT(texts, testing::Not(testing::Contains(rules)));
        Play("menu");
    }
}

TEST_F(Popups, StarsOpenTheNextDifficulty) {
    OpenMenu();
    Profile().SetStar(0, true, 1, GameMode::NORMAL);
    OpenLoadout();
    // One star on level 1 opens Hard but not Crazy. Tapping the lock brings a message, and the
    // selection has to stay on Hard.
    Play("tap Hard\nwait 0.3\ntap CrazyLock\nuntil screen MESSAGE 1");
    EXPECT_EQ(Profile().GetSelectedGameModeByLevel(1), GameMode::HARD);
}

TEST_F(Popups, WeakShipsAreWarnedOnce) {
    OpenMenu();
    Profile().m_IndexLevelPass = 30;
    Profile().SetSelectedLevel(30);
    OpenLoadout();
    Play("tap Play\nuntil screen UPGRADE_REMIND 1\nwait 0.5\ntap Upgrade\nuntil screen UPGRADE 1");
    EXPECT_FALSE(Profile().IsGoodToShowUpgradeRemind());
}

TEST_F(Popups, OnlyAnUnlockedShipCanBePickedAndThenItFires) {
    OpenMenu();
    Profile().UnlockMainShip(2);
    OpenLoadout();
    // Ship3 is tapped after Ship2 but is still locked, so OK has to confirm Ship2. The last wait
    // gives the preview time to fire.
    Play("tap ChangeShips\nwait 1\ntap Ship2\nwait 0.5\ntap Ship3\nwait 0.5\ntap OK\nwait 1.2");
    EXPECT_EQ(Profile().GetUsingPartID(PartType::MAIN), 2);
    const auto harrier = Screen<UICanvas>(UIID::MAP_DETAILS)->Self().Find("Harrier")->GetComponent<UIShip>();
    EXPECT_GT(harrier->BulletsInFlight(), 0);
}

TEST_F(Popups, TheReselectLocksFromTheThirdEntryOn) {
    OpenMenu();
    Profile().UnlockMainShip(4);
    OpenLoadout();
    Play("tap ChangeShips\nwait 1");
    const auto isLocked = [](std::string_view entry) {
        return Screen<UICanvas>(UIID::RESELECT)->Self().Find(fmt::format("{}/Lock", entry))->IsActive();
    };
    // In each row the first two entries are free of a lock from the start. Ship4 joins them
    // because it was unlocked above, while Ship3 before it stays locked.
    for (const char* entry : {"Ship1", "Ship2", "Ship4", "SubShip1", "SubShip2", "CorePower1", "CorePower2"})
        EXPECT_FALSE(isLocked(entry)) << entry;
    for (const char* entry : {"Ship3", "Ship5", "SubShip3", "SubShip4", "CorePower3"})
        EXPECT_TRUE(isLocked(entry)) << entry;
}

TEST_F(Popups, EveryPreviewRunsAndClosingClearsItsBullets) {
    OpenMenu();
    for (int id = 1; id <= 5; ++id) {
        // The id fills the first two numbers and the last grows with it: id 2 gives "loadout 2 2 1
        // 24".
        Play(fmt::format("loadout {0} {0} 1 {1}", id, id * 12));
        Profile().SetMainPart(id);
        Profile().SetSubPart(id);
        OpenLoadout();
        Wait(1.1f);
        // The third pair shows no UIBullet objects while it fires, so an empty search is the
        // expected result for it.
        const bool hasOnlyBeams = id == 3;
        EXPECT_EQ(Scenes::FindComponents<UIBullet>().empty(), hasOnlyBeams) << id;
        Play("back");
        // Checked before any further wait, so the bullets have to be gone as soon as the popup is
        // told to close, not when it has finished closing.
        EXPECT_TRUE(Scenes::FindComponents<UIBullet>().empty()) << id;
        Wait(0.5f);
    }
}

TEST_F(Popups, ThePaywallTakesAFreeReselectFirst) {
    OpenMenu();
    GUIManager::Instance()->ShowUIPopup(UIID::ASK_RESELECT, false);
    Play("wait 0.5\ntap Free\nwait 1");
    EXPECT_FALSE(Profile().HasFreeReselectTime());
    EXPECT_EQ(TopPopup(), UIID::RESELECT);
}

TEST_F(Popups, ACountCutShortByTheHangarStillReachesItsTotals) {
    Begin("level 1");
    Game().m_CurrentScores = 1234;
    Game().Win();
    // The hangar opens 0.7 s into the count and covers it. After the return, five seconds have to
    // be enough for the score to reach its full value.
    Play("until screen RESULT\nwait 0.7\ntap Shop\nuntil screen UPGRADE\nwait 1\nback\nwait 5");
    ASSERT_EQ(TopPopup(), UIID::RESULT);
    EXPECT_EQ(TextOf(UIID::RESULT, "Score/Value"), "1234");
}

TEST_F(Popups, ACounterAddsATenthOfItsTargetAStepInSinglePrecision) {
    Begin("level 1");
    Game().m_CurrentScores = 1234;
    Profile().AddGoldEarn(12);
    Game().Win();
    Play("until screen RESULT");
    // It is read when the popup has opened.
    Game().m_InStageTime = 605.2;
    // Each counter's texts, in the order in which they were shown.
    std::map<std::string, std::vector<std::string>> shown;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        for (const char* counter : {"Score/Value", "Gold/Value", "Time/Value"}) {
            std::vector<std::string>& texts = shown[counter];
            const std::string text = TextOf(UIID::RESULT, counter);
            // A text is stored when it differs from the last one, so the list does not depend on
            // how many frames a step lasts.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
        Wait(1 / 60.0f);
    }
    using testing::ElementsAre;
    // Each step adds 123.4 and the fraction is cut off for display: 246.8 shows as 246 and 370.2
    // as 370.
    EXPECT_THAT(shown["Score/Value"],
                ElementsAre("0", "123", "246", "370", "493", "617", "740", "863", "987", "1110", "1234"));
    // Steps of 1.2 go from 4.8 to 6, which is why 5 is skipped. The tenth sum lies just below 12
    // and shows as 11, so an eleventh step is needed.
    EXPECT_THAT(shown["Gold/Value"], ElementsAre("0", "1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "12"))
        << "0.1 of 12 in single precision falls short of 12 after ten steps";
    ASSERT_FALSE(shown["Time/Value"].empty());
    EXPECT_EQ(shown["Time/Value"].back(), "10:5'") << "the seconds have no leading 0";
    // The starting text and ten steps; 605.2 s ends as 10 minutes and 5 seconds.
    EXPECT_EQ(shown["Time/Value"].size(), 11u);
}

TEST_F(Popups, ADuelsStakeIsShownWithItsSign) {
    Begin("mode PVP");
    // The stake is passed without a sign. The loss of 8 points is what has to turn the 50 into -50
    // on the label.
    Screen<PopupPvPResult>(UIID::PVP_RESULT)->SetupPvPRewards(-8, 50, BettingMode::DIAMOND);
    EXPECT_EQ(TextOf(UIID::PVP_RESULT, "Points/Value"), "-8");
    EXPECT_EQ(TextOf(UIID::PVP_RESULT, "Stake/Value"), "-50");
}

TEST_F(Popups, TheRatingPromptComesAfterAWinOnTheTenthPlay) {
    Begin("level 1");
    const auto result = Screen<PopupResult>(UIID::RESULT);
    Platform::Settings().SetInt("Rate_Game", 0);
    // Each Setup counts one play, lost or won, which takes the counter from 9 to 11 by the end of
    // the test.
    Platform::Settings().SetInt("PlayCount", 9);
    result->Setup(false);
    EXPECT_FALSE(result->IsShowRate());
    result->Setup(true);
    EXPECT_TRUE(result->IsShowRate());
    // The first positive answer uses the prompt up, so asking again for the same result gives
    // false.
    EXPECT_FALSE(result->IsShowRate());
    Platform::Settings().SetInt("Rate_Game", 2);
    EXPECT_FALSE(result->IsShowRate());
    EXPECT_EQ(Platform::Settings().GetInt("PlayCount"), 11);
}

TEST_F(Popups, KillsAreCountedInALevelWhoseStarIsHeld) {
    OpenMenu();
    Profile().SetStar(1, true, 1, GameMode::NORMAL);
    Play("level 1\nwait 0.5");
    // Both numbers are set just before the win, so the share is known: 10 of 40 is 25%.
    Game().m_MapGroup->m_TotalEnemy = 40;
    Profile().m_LastDestroyedEnemyAmount = 10;
    Game().Win();
    Play("until screen RESULT\nwait 3");
    EXPECT_EQ(TextOf(UIID::RESULT, "Kills/Value"), "25%");
}

}  // namespace

}  // namespace q7
