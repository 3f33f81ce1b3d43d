/*
 * Drives the main menu by touch and checks the popups, nodes and profile values that result, from
 * the tutorials and the level selection to the shop, the settings and the rating prompts. Popups
 * gives the open screens in the order the menu keeps them, so ElementsAre checks that order as
 * well as the screens. Tests about the first launch or the tutorials boot by hand, because
 * EnterMenu goes past both; the others start from EnterMenu.
 */
#include "core/ui/MyTipView.h"
#include "data/catalogue/GameData.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "menus/dialogs/MyRate.h"
#include "menus/dialogs/PopupRateGame.h"

namespace q7 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MainMenu = MenuTest;

TEST_F(MainMenu, OnlyTheFirstLaunchSkipsIt) {
    Boot();
    Play("until scene StartMenu\nwait 1\ntap 540 900\nwait 0.2\ntap 540 900\nuntil scene Level_Scene");
    EXPECT_EQ(GameManager::Instance()->GetScenename(), "Level_Scene");

    Restart();
    Play("until scene StartMenu\nwait 1\ntap 540 900\nuntil scene MainMenu\nwait 1");
    EXPECT_TRUE(IsShown("PlayButton"));
    EXPECT_TRUE(IsShown("PanelMainQuest"));
}

TEST_F(MainMenu, TheTutorialsLeadToTheSkillsAndThroughOneUpgrade) {
    Boot();
    // Marks the game as launched before, so that the tap on the start screen leads to the main
    // menu and not into Level_Scene.
    Platform::Settings().SetInt(MenuKey::kLaunched, 1);
    PassLevels(2);
    Play("until scene StartMenu\nwait 1\ntap 540 900\nuntil screen Tutorial");
    Tap({"Anywhere", "Anywhere"});
    EXPECT_TRUE(IsShown("QuestDimmer")) << "the first main quest is complete, and the drawer opens beside the tutorial";
    CloseQuestDrawer();
    EXPECT_TRUE(IsShown("SkillsTab/Pointer"));
    // The tutorial points at SkillsTab, so taps on any other button here must open nothing.
    Tap({"PlayButton", "CardsTab"});
    EXPECT_THAT(Popups(), IsEmpty());
    Tap({"SkillsTab"});
    EXPECT_THAT(Popups(), ElementsAre(UIID::UPGRADE_SKILL, UIID::Tutorial));
    Tap({"Anywhere"});
    Wait(2);
    EXPECT_THAT(Popups(), ElementsAre(UIID::UPGRADE_SKILL));

    PassLevels(3);
    ReloadMenu();
    Tap({"Anywhere", "Anywhere"});
    // Leaving before the instructor has spoken would leave the navigation bar locked.
    Play("tap UpgradeTab\nwait 0.25\ntap PanelShop/Back\nuntil screen Tutorial\nwait 1");
    // The pointer now waits on the upgrade. Neither the CardsTab tap nor the back key may leave
    // the hangar, so UPGRADE is still the only popup.
    Tap({"Anywhere", "Anywhere", "CardsTab"});
    Back();
    EXPECT_THAT(Popups(), ElementsAre(UIID::UPGRADE));
    EXPECT_TRUE(IsShown("Ship1/Pointer"));
    // Buying the pointed upgrade takes the part to level 2 and frees the bar: the same CardsTab
    // tap that was ignored above now replaces the hangar.
    Tap({"Ship1/UpgradeGold", "CardsTab"});
    EXPECT_EQ(Profile().GetPartLevelByID(1, PartType::MAIN), 2);
    EXPECT_THAT(Popups(), ElementsAre(UIID::CARD));

    // PassLevels stamped the gift time with the present to keep the calendar shut. Set two days
    // back, it lets the calendar open by itself on the reload.
    Profile().m_DailyGiftTime = Platform::Now().AddDays(-2);
    ReloadMenu();
    EXPECT_THAT(Popups(), ElementsAre(UIID::DAILY_GIFT));
}

TEST_F(MainMenu, ATutorialThatLocksTheTabsLeavesTheOtherWaysToTheShopOpen) {
    Boot();
    Platform::Settings().SetInt(MenuKey::kLaunched, 1);
    PassLevels(2);
    Play("until scene StartMenu\nwait 1\ntap 540 900\nuntil screen Tutorial");
    Tap({"Anywhere", "Anywhere", "GoldCounter"});
    EXPECT_THAT(Popups(), ElementsAre(UIID::InApp));
    Back();
    // ShopTab leads to the same screen as GoldCounter, but it is one of the locked tabs, so here
    // it must do nothing.
    Tap({"ShopTab"});
    EXPECT_THAT(Popups(), IsEmpty());
    // The drawer opened by itself beside the tutorial, and still the pointed tab takes the tap.
    EXPECT_TRUE(IsShown("QuestDimmer"));
    Tap({"SkillsTab"});
    EXPECT_THAT(Popups(), ElementsAre(UIID::UPGRADE_SKILL, UIID::Tutorial));

    // The hangar's own tutorial locks the whole bar and the back key until the pointed upgrade is bought.
    PassLevels(3);
    ReloadMenu();
    Tap({"Anywhere", "Anywhere", "UpgradeTab"});
    Play("until screen Tutorial\nwait 1");
    Tap({"Anywhere", "Anywhere", "GemCounter"});
    EXPECT_THAT(Popups(), ElementsAre(UIID::InApp));
    // Closes the shop by its own button, since the tutorial holds the back key.
    Tap({"PopupInAppManager/Back"});
    EXPECT_THAT(Popups(), ElementsAre(UIID::UPGRADE));
    EXPECT_TRUE(IsShown("Ship1/Pointer"));
    Tap({"Ship1/UpgradeGold", "CardsTab"});
    EXPECT_EQ(Profile().GetPartLevelByID(1, PartType::MAIN), 2);
    EXPECT_THAT(Popups(), ElementsAre(UIID::CARD));
}

TEST_F(MainMenu, BehindTheTutorialTheRouteHidesWithItsNodes) {
    EnterMenu(3);
    const auto shown = [] {
        std::vector<std::string> parts;
        for (const char* part : {"Level2", "Lines/First1", "Lines/Second1", "SelectedPoint", "PlayerMarker"}) {
            if (IsShown(part)) parts.emplace_back(part);
        }
        return parts;
    };
    const std::vector<std::string> all = shown();
    // IsShown is also false for a path that finds no object. Seeing all five parts first proves
    // the paths right, so that the empty list below can only mean hidden.
    EXPECT_EQ(all.size(), 5u);
    Play("open Tutorial");
    EXPECT_THAT(shown(), IsEmpty()) << "over the map";
    Tap({"Anywhere", "Anywhere"});
    EXPECT_EQ(shown(), all);
}

TEST_F(MainMenu, TheSelectionMovesToANewLevelOnceAndIsNeverLost) {
    EnterMenu();
    struct Visit {
        int passed, stored, selected;
    };
    // The rows share one profile, and their order matters. With level 1 passed and stored, the
    // first update moves the selection to the new level 2; the same input again leaves it at 1, as
    // the move was already made. A stored 3 of 7 passed stays, 40 is beyond reach and falls back
    // to 8, and -1 becomes 1. After level 49 the selection moves to 50, and with 50 passed it
    // stays there.
    for (const Visit visit :
         {Visit{1, 1, 2}, {1, 1, 1}, {7, 3, 3}, {7, 40, 8}, {7, -1, 1}, {49, 49, 50}, {50, 50, 50}}) {
        PassLevels(visit.passed);
        Profile().m_SelectedLevel = visit.stored;
        EventManager::TriggerEvent("UpdateLevel");
        EXPECT_EQ(Profile().m_SelectedLevel, visit.selected)
            << visit.passed << " passed, " << visit.stored << " stored";
        // Every fifth level carries the boss ring, so 50 looks for BossRing and 8 for LevelRing.
        // The ring hangs under the node of the selected level, which is how the test sees where it
        // is drawn.
        const Ref<SceneObject> ring = Object(visit.selected % 5 == 0 ? "BossRing" : "LevelRing");
        EXPECT_EQ(ring->Parent()->Name(), fmt::format("Level{}", visit.selected));
    }
}

TEST_F(MainMenu, LevelsDifficultiesAndModesOpenWithProgress) {
    EnterMenu(1);
    // With one level passed, level 2 is the furthest open: the tap on Level3 leaves the selection
    // there. Level 2 has no star yet, so its hard mode is refused with the warning.
    Tap({"Level3", "HardButton"});
    EXPECT_EQ(Profile().m_SelectedLevel, 2);
    EXPECT_TRUE(IsShown("Warning"));
    EXPECT_EQ(Profile().GetSelectedGameModeByLevel(2), GameMode::NORMAL);
    // Level 1 was passed on normal, which opens hard but not crazy, so the last tap leaves the
    // mode at HARD.
    Tap({"Level1", "HardButton", "CrazyButton"});
    EXPECT_EQ(Profile().GetSelectedGameModeByLevel(1), GameMode::HARD);

    Tap({"EndlessTab"});
    for (const char* tab : {"DuelTab", "BossEventTab"}) {
        Tap({tab});
        EXPECT_THAT(Popups(), ElementsAre(UIID::MESSAGE));
        Back();
        EXPECT_EQ(Profile().GetCurrentPlayMode(), PlayMode::PM_ENDLESS);
    }
    // There is no reload after this, so the tabs have to notice the new progress when they are
    // tapped.
    PassLevels(20);
    Tap({"BossEventTab"});
    EXPECT_EQ(Profile().GetCurrentPlayMode(), PlayMode::PM_BOSS_EVENT);
    Tap({"DuelTab"});
    EXPECT_EQ(Profile().GetCurrentPlayMode(), PlayMode::PM_PVP);
    EXPECT_THAT(Popups(), ElementsAre(UIID::PVP_REGISTER_NAME));
}

TEST_F(MainMenu, ADifficultyButtonSqueezesOnlyOnceItHasBeenChosen) {
    EnterMenu(1);
    // Level 1 is the passed one; on level 2, selected by default here, the hard mode would be
    // refused as well.
    Tap({"Level1"});
    const auto squeezedAfterTap = [this](std::string_view button) {
        // The squeeze is brief, so the scale is read 0.03 seconds after the tap. The second that
        // follows lets the button return to full size, or the next reading could catch the end of
        // this one.
        Play(fmt::format("tap {}\nwait 0.03", button));
        const bool squeezed = Object(button)->LocalScale().x < 0.99f;
        Play("wait 1");
        return squeezed;
    };
    EXPECT_FALSE(squeezedAfterTap("CrazyButton")) << "refused";
    // A refused tap does not count as a choice, so the second one must not squeeze either.
    EXPECT_FALSE(squeezedAfterTap("CrazyButton"));
    EXPECT_FALSE(squeezedAfterTap("HardButton")) << "chosen";
    EXPECT_EQ(Profile().GetSelectedGameModeByLevel(1), GameMode::HARD);
    // The first tap on HardButton chose it without a squeeze; from the second on it squeezes, even
    // when NormalButton was chosen in between.
    EXPECT_TRUE(squeezedAfterTap("HardButton"));
    EXPECT_FALSE(squeezedAfterTap("NormalButton"));
    EXPECT_TRUE(squeezedAfterTap("HardButton"));
    EXPECT_EQ(Profile().GetSelectedGameModeByLevel(1), GameMode::HARD);
}

TEST_F(MainMenu, ItsRefusalsSpeakThePlayersLanguage) {
    EnterMenu();
    Catalogue().LoadGameText(LANGUAGE_ID::RU);
    const auto shown = [](std::string_view path) { return Object(path)->GetComponent<Text>()->GetText(); };
    // The texts were loaded with the menu already open, so the countdown needs a moment to be
    // written again in the new language.
    Wait(1);
    EXPECT_EQ(shown("LifeCounter/Countdown"), "Полно");
    Tap({"HardButton"});
    EXPECT_EQ(shown("Warning/Message"), "НУЖНА ХОТЯ БЫ ОДНА ЗВЕЗДА ДЛЯ ЭТОГО РЕЖИМА");
    Tap({"BossEventTab"});
    EXPECT_EQ(shown("PopupMessage/Content/Body/Message"), "Откроется на уровне 20");
}

TEST_F(MainMenu, EveryButtonOpensItsScreenAndTheBackKeyClosesIt) {
    EnterMenu();
    // LifeCounter is expected to offer lives, so the player is made short of them first.
    Profile().ConsumeLife(6);
    const std::pair<const char*, UIID> buttons[] = {
        {"CardsTab", UIID::CARD},
        {"SkillsTab", UIID::UPGRADE_SKILL},
        {"UpgradeTab", UIID::UPGRADE},
        {"QuestsTab", UIID::DAILY_QUEST},
        {"ShopTab", UIID::InApp},
        {"GemCounter", UIID::InApp},
        {"LifeCounter", UIID::ASK_LIFE},
        {"GiftButton", UIID::DAILY_GIFT},
        {"SpinButton", UIID::SPIN},
        {"BoxButton", UIID::BOX},
        {"OnlineButton", UIID::ONLINE_REWARDS},
        {"VipButton", UIID::VIP_RANK},
        {"SettingsButton", UIID::SETTING},
        {"PremiumButton", UIID::SUBCRIPTION},
        {"InviteButton", UIID::INVITE_FRIEND},
        {"PlayButton", UIID::MAP_DETAILS},
        {"RankingButton", UIID::GAME_RANKING_BOARD},
    };
    // Each row must leave the bare map behind, because the next one expects its own screen to be
    // the only popup. The trace names the button, as the checks do not stop the loop.
    for (const auto& [button, screen] : buttons) {
        SCOPED_TRACE(button);
        Tap({button});
        EXPECT_THAT(Popups(), ElementsAre(screen));
        Back();
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_TRUE(IsShown("Level1"));
    }
}

TEST_F(MainMenu, ADetourToTheShopReturnsOnce) {
    EnterMenu();
    SetPurse(0, 0);
    // With an empty purse the upgrade is refused, and the right button of that message goes to the
    // shop. Back then has to return to the hangar the player came from.
    Tap({"UpgradeTab", "Ship1/UpgradeGold", "PopupMessage/Right"});
    EXPECT_THAT(Popups(), ElementsAre(UIID::InApp));
    Back();
    EXPECT_THAT(Popups(), ElementsAre(UIID::UPGRADE));

    // Neither a finished detour nor an abandoned one may bring an old screen back.
    Tap({"ShopTab"});
    Back();
    EXPECT_THAT(Popups(), IsEmpty());
    // GoldCounter starts a detour from the cards, and SkillsTab abandons it. Leaving the shop
    // afterwards must therefore close it without reopening the cards.
    Tap({"CardsTab", "GoldCounter", "SkillsTab", "ShopTab"});
    Back();
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(MainMenu, BothBarsCanBeUsedOverAResult) {
    EnterMenu();
    Play("level 1\nwait 3");
    GameManager::Instance()->Win();
    Play("until screen RESULT\nwait 6");
    Tap({"PopupResult/Shop", "SkillsTab", "GemCounter"});
    // The shop has taken the place of the skills screen, while the result stays open beneath it.
    EXPECT_THAT(Popups(), ElementsAre(UIID::RESULT, UIID::InApp));
    Back();
    EXPECT_TRUE(IsShown("CurrencyBar"));
    Tap({"QuestsTab"});
    Back();
    EXPECT_THAT(Popups(), ElementsAre(UIID::RESULT));
    // With only the result left open, both bars have to go away again.
    EXPECT_FALSE(IsShown("MainButtons"));
    EXPECT_FALSE(IsShown("CurrencyBar"));
}

TEST_F(MainMenu, SettingsSurviveARestart) {
    // Gives the French table a text of the test's own, so that finding it after the restart proves
    // the table was loaded and not just the language's name kept.
    OverrideAsset("Data/FR.json", R"([{"ID": 615, "Text": "Options"}])");
    EnterMenu();
    Tap({"SettingsButton", "SoundSwitch", "VibrationSwitch", "TouchMode", "LanguageButton"});
    // A tap outside the list closes it without choosing a language.
    Play("tap 20 20\nwait 0.5");
    EXPECT_FALSE(IsShown("Languages"));
    Tap({"LanguageButton"});
    Back();
    EXPECT_FALSE(IsShown("Blocker"));
    Tap({"SettingsButton", "LanguageButton", "French"});

    Restart();
    Play("menu");
    Tap({"SettingsButton"});
    EXPECT_EQ(Object("SoundSwitch")->GetComponent<Image>()->sprite.Name(), "switch_off");
    // Only the sound was switched, so the music must still be on: the two are stored apart.
    EXPECT_EQ(Object("MusicSwitch")->GetComponent<Image>()->sprite.Name(), "switch_on");
    EXPECT_EQ(GameManager::Instance()->GetVibrateState(), -1);
    EXPECT_EQ(Profile().m_SelectedControlMode, ControlMode::TOUCH);
    EXPECT_TRUE(Says("French"));
    EXPECT_TRUE(Says("Options"));
}

TEST_F(MainMenu, TheSettingsSpeakTheLanguageJustChosenInThem) {
    EnterMenu();
    Tap({"SettingsButton"});
    const auto shown = [](std::string_view path) { return Object(path)->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(shown("GiftCode/Code"), "none");
    // The settings stay open during the change, so texts already on the screen must be replaced
    // without a new opening.
    Tap({"LanguageButton", "Russian"});
    EXPECT_EQ(shown("GiftCode/Code"), "нет");
    EXPECT_EQ(shown("LogIn/Label"), "Войти");
}

TEST_F(MainMenu, EveryAnswerToTheRatingLetsThePlayerGoOn) {
    EnterMenu();
    struct Answer {
        const char* press;
        int stored;
        bool staysOpen;
    };
    // The first two rows expect 0 and so must come before the answers that store something. Rate
    // comes last: it overwrites the 2 left by No with 1, and its popup stays open.
    for (const Answer answer : {Answer{"back", 0, false},
                                {"tap Later", 0, false},
                                {"tap No", 2, false},
                                {"tap PopupRateGame/Rate", 1, true}}) {
        SCOPED_TRACE(answer.press);
        const auto popup = FindScreen<PopupRateGame>(UIID::RateGame);
        int continued = 0;
        // The callback holds this turn's counter by reference, so it is set anew before each
        // showing. The count must be exactly 1, whether the popup closes or stays.
        popup->SetCallback({popup, [&] { ++continued; }});
        Gui().ShowUIPopup(popup, false);
        Play(fmt::format("wait 1\n{}\nwait 1", answer.press));
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(Platform::Settings().GetInt(MenuKey::kRateAnswer), answer.stored);
        EXPECT_EQ(popup->Self().IsActive(), answer.staysOpen);
    }
}

TEST_F(MainMenu, TheAdControllersRatingPromptShowsOnceAndOnlyOnline) {
    EnterMenu();
    bool& online = fakes.http->reachable;
    const auto offer = [] {
        MyRate::GetInstance()->Show();
        return MyRate::GetInstance()->Self().IsActive();
    };
    // The refused offer while offline must not use up the single showing, so the prompt still
    // appears once online.
    online = false;
    EXPECT_FALSE(offer());
    online = true;
    EXPECT_TRUE(offer());
    Back();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(offer());
    Back();
    // The first Back only closed the prompt and opened nothing. With the prompt gone, the key
    // reaches the menu, which answers with one popup of its own.
    EXPECT_EQ(Popups().size(), 1u) << "the back key is the menu's again";
}

TEST_F(MainMenu, TheThanksForARatingCanBeReadOverThePrompt) {
    EnterMenu();
    fakes.http->reachable = true;
    const Ref<MyRate> prompt = MyRate::GetInstance();
    prompt->Show();
    prompt->ButtonClickedOK();
    const Ref<MyTipView> thanks = Scenes::FindComponent<MyTipView>(true);
    ASSERT_TRUE(thanks->Self().IsActive());
    EXPECT_EQ(thanks->Self().GetComponentInChildren<Text>()->GetText(), "Thank for yout Rate on Store!");
    // The prompt is still open, so the thanks need a strictly higher order to be drawn over it.
    EXPECT_GT(thanks->Self().SortingOrder(), prompt->Self().SortingOrder());
}

}  // namespace
}  // namespace q7
