/// In each language every text fits its place at a readable size. With Q7_SHOTS=folder the tour leaves a picture of
/// each screen there.
#include <set>
#include <span>

#include "combat/ship/Fighter.h"
#include "core/ui/MyTipView.h"
#include "core/widgets/UIGameText.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Content.h"
#include "menus/MenuTest.h"
#include "progression/achievements/AchievementManager.h"
#include "services/offers/OfferPhase.h"
#include "services/offers/PopupRewardVideo.h"
#include "services/shop/PopupRewards.h"
#include "services/shop/UIIAPPackage.h"

namespace q7 {
namespace {

/// A text may shrink to this many canvas pixels, and to this share of its size.
constexpr float kSmallestSize = 24;
// At size 60 the limit is 36, from the share; at size 30 it is 24, since 18 would be too small.
constexpr float kSmallestShare = 0.6f;

constexpr std::array kQuestTexts{191, 192, 193, 194, 195, 196, 197, 227, 228, 229, 287, 288, 289, 290, 291};
constexpr std::array kBoosterTexts{41, 42, 43, 44, 166, 168};
constexpr std::array kTutorialTexts{127, 128, 131, 132};
/// Beside the notice of failed saves, which names a folder.
constexpr std::array kTipTexts{507, 508, 509, 510, 511};
constexpr std::array kDuelWarnings{590, 591};

class Language : public MenuTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        usesStandIns = true;
        MenuTest::SetUp();
        Boot();
        // The parameter serves both as LANGUAGE_ID and as index into kLanguages, so the two must
        // keep the same order, or tests and pictures would carry the wrong language's name.
        Catalogue().LoadGameText(static_cast<LANGUAGE_ID>(GetParam()));
    }

    void ExpectReadable(Text& label) {
        const float size = label.FontSize();
        // A label designed below 24 is held to its own size: at size 20 the limit is 20.
        const float smallest = std::min(size, std::max(kSmallestSize, size * kSmallestShare));
        bool fits = !label.Overflows();
        // Text shrinks to half its size and no further. Whether a label that never shrinks fits is already known.
        if (fits && label.MeasuredSize().y != size) {
            // Since text shrinks to half its size, doubling the limit makes the limit the floor.
            // At size 40 the limit is 24, so the label is set to 48 and overflows only if the text
            // does not fit even at 24.
            label.SetFontSize(2 * smallest);
            fits = !label.Overflows();
            label.SetFontSize(size);
        }
        // Look goes over every label it finds on each screen, so the same one comes by many times;
        // insert succeeds only the first time for a given name and text.
        if (!fits && m_Reported.insert(label.Self().Name() + label.GetText()).second)
            ADD_FAILURE() << "No room in " << label.Self().FullName() << " for: " << label.GetText();
    }

    /// Runs the commands, lets the screen settle and checks all that it says.
    void Look(const std::string& name, const std::string& commands = "") {
        Play(commands + "\nwait 0.7");
        for (const Ref<Text>& label : Scenes::FindComponents<Text>()) ExpectReadable(*label);
        if (const char* folder = std::getenv("Q7_SHOTS"))
            Play(fmt::format("shot {}/{}-{:02}-{}.png", folder, kLanguages.at(GetParam()), ++m_Shots, name));
    }

    /// Taps the objects in turn, looks after each, and goes back.
    void Visit(std::initializer_list<std::string> paths) {
        // "Card1/CardLevel1/Face" gives the name "Face". Without a slash, rfind returns npos,
        // which plus 1 wraps to 0 and keeps the whole path. Nothing is closed between the taps, so
        // a later path may lie in a popup that an earlier one opened.
        for (const std::string& path : paths) Look(path.substr(path.rfind('/') + 1), "tap " + path);
        while (Gui().GetCurrentPopup()) Back();
    }

    /// For a label that shows one of many texts.
    void ExpectRoomFor(std::string_view path, std::span<const int> ids) {
        const Ref<Text> label = Object(path)->GetComponent<Text>();
        const std::string shown = label->GetText();
        for (const int id : ids) {
            label->SetText(FormatGameText(id, {1000, 10, 20}));
            ExpectReadable(*label);
        }
        // Puts the real text back, so that later looks at the same screen do not check the last
        // sample.
        label->SetText(shown);
    }

private:
    std::set<std::string> m_Reported;
    int m_Shots = 0;
};

TEST_P(Language, FitsEveryFixedLabel) {
    const Ref<SceneObject> shelf = InactiveShelf();
    shelf->Rect().SetSize(kCanvasSize);
    for (const char* folder : {"core", "battle", "menus", "progression", "services"}) {
        for (const Template& source : Template::InFolder(folder)) {
            if (!source.IsAbstract()) source.Instantiate(shelf);
        }
    }
    for (const Ref<UIGameText>& label : shelf->GetComponentsInChildren<UIGameText>(true)) {
        // Labels with id 0 are left out of the check.
        if (label->id == 0) continue;
        label->OnCreate();
        ExpectReadable(*label->GetComponent<Text>());
    }
}

// One long tour in which the order counts: steps change the profile for the screens after them.
// Lives are spent before LifeCounter is tapped, the purse is set before the buttons that ask for
// gems, and twenty levels are passed before the menu is loaded again.
TEST_P(Language, FitsTheMenus) {
    Look("Title", "until scene StartMenu");
    Play("menu");
    Look("Map");
    Visit({"DuelTab"});
    Visit({"UpgradeTab", "SubShipsTab", "CoresTab"});
    Visit({"SkillsTab", "SubShipsTab", "CoresTab"});
    Tap({"CardsTab"});
    ScrollTo("Card1");
    Visit({"Card1/CardLevel1/Face"});
    Look("Quests", "tap QuestsTab");
    // Needs the popup that the line above opened, as the label is looked up by its path.
    ExpectRoomFor("PopupQuest/Quest1/Description", kQuestTexts);
    // Levels with the longest targets and rewards.
    for (int& level : Profile().m_Achievements) level = 10;
    // Loads the manager again now that the profile holds the raised levels, before the tab is
    // shown.
    ProfileManager::Instance()->m_AchievementManager->Load();
    Visit({"AchievementTab"});
    Visit({"ShopTab", "GemTab"});
    Look("Video", "tap FreeGemsButton");
    Look("VideoReward", "wait 6");
    Back();
    Profile().ConsumeLife(6);
    for (const char* button : {"LifeCounter", "GiftButton", "SpinButton", "BoxButton", "OnlineButton", "SettingsButton",
                               "InviteButton", "RankingButton", "OfferButton"})
        Visit({button});
    Visit({"PremiumButton", "Subscribe"});
    Profile().m_SuperPreBooster = {0, 0};
    Tap({"PlayButton"});
    ExpectRoomFor("PopupMapDetails/BoosterInfo", kBoosterTexts);
    Visit({"ShieldSelector/Add"});
    Visit({"PlayButton", "ChangeShips"});
    Visit({"PlayButton", "HardLock"});
    SetPurse(0, 0);
    Visit({"UpgradeTab", "ShipsTab", "Ship1/UpgradeGems"});
    SetPurse(0, 1000);
    Visit({"SkillsTab", "ShipsTab", "Skill1/PayGems"});
    // The main part is put at its highest level before the tap on RankUp.
    Profile().GetMachinePartById(1, PartType::MAIN)->level = MachinePart::kMaxLevel;
    Visit({"UpgradeTab", "ShipsTab", "Ship1/RankUp"});
    Look("Vip", "tap VipButton");
    // Nine taps, for ranks 2 to 10, each with its own look because the texts change with the rank.
    for (int rank = 2; rank <= 10; ++rank) Look(fmt::format("Vip{}", rank), "tap NextRank");
    Back();
    for (const std::string id :
         {"ASK_RESELECT", "UPGRADE_REMIND", "RateGame", "QuitGame", "DAILY_BENEFIT", "RANKING_BOARD", "BOSS_RANK"}) {
        Look(id, "open " + id);
        Back();
    }
    Look("Tutorial", "open Tutorial");
    ExpectRoomFor("PopupTutorial/Speech", kTutorialTexts);

    PassLevels(20);
    ReloadMenu();
    Look("MainQuests");
    // The same quest texts as before, but in another label with room of its own.
    ExpectRoomFor("PanelMainQuest/Description", kQuestTexts);
    CloseQuestDrawer();
    for (const char* mode : {"EndlessTab", "BossEventTab"}) Visit({mode, "PlayButton"});
    Visit({"DuelTab"});
}

TEST_P(Language, FitsTheOffers) {
    Play("menu");
    const auto expectReadableTip = [this](const std::string& tip) {
        MyTipView::ShowTips(tip, 1);
        // Shorter than the wait in Look, and only the tip's label is measured, not the screen
        // behind it.
        Play("wait 0.1");
        ExpectReadable(*Scenes::FindComponent<MyTipView>()->Self().Find("Label")->GetComponent<Text>());
    };
    for (const int tip : kTipTexts) expectReadableTip(GameText(tip));
    // The notice of failed saves names the save folder: a usual one, and one of many long names.
    std::string deep = "/media/player";
    // Each round adds 28 characters, so the path grows from 13 to 181.
    for (int i = 0; i < 6; ++i) deep += "/a-rather-long-folder-name-" + std::to_string(i);
    for (const std::string& folder : {std::string("/home/player/.local/share/quellan7"), deep}) {
        const std::string notice = ProfileManager::CannotSaveNoticeIn(folder);
        // The last folder name must appear in the notice in full, even for the long path.
        EXPECT_THAT(notice, testing::HasSubstr(folder.substr(folder.rfind('/'))));
        expectReadableTip(notice);
    }
    // Shows a popup that the caller has already filled through its Setup or SetupRewardGold,
    // checks it and closes it.
    const auto show = [this](UIID id) {
        Gui().ShowUIPopup(id, false);
        Look(std::string(EnumName(id)));
        Back();
    };
    for (const Item second : {Item::GEM, Item::NORMAL_BOX, Item::MAIN_PIECE}) {
        RewardVideoPackage package;
        package.rewards.resize(2);
        package.rewards[0].item = Item::GOLD;
        package.rewards[1].item = second;
        FindScreen<PopupRewardVideo>(UIID::REWARD_VIDEO)->Setup(package, {});
        show(UIID::REWARD_VIDEO);
    }
    FindScreen<PopupRewards>(UIID::REWARDS)->SetupRewardGold(750000);
    show(UIID::REWARDS);

    // CreateNewSale takes no choice of sale, so the loop draws until number 6 comes up. It ends
    // only as long as that number can still be drawn.
    constexpr int kGemSale = 6;
    do Profile().CreateNewSale();
    while (Profile().GetSaleIdCurrent() != kGemSale);
    Visit({"OfferButton"});

    OfferRotation::Begin(OfferPhase::Starter);
    Tap({"ShopTab"});
    Look("Packs", "tap PackTab");
    for (const Ref<UIIAPPackage>& pack :
         Object("PopupInAppManager/Packs")->GetComponentsInChildren<UIIAPPackage>(true)) {
        // Calls the click handler directly instead of tapping, so a pack need not be scrolled into
        // view first.
        pack->Self().Find("ViewPack")->GetComponent<Button>()->clicked();
        Look("Pack");
        Back();
    }
}

TEST_P(Language, FitsTheBattle) {
    // Plays one battle from start to result: a look at the fight, one at the pause, then a win or
    // the fighter's death. The first "back" opens the pause and the second closes it.
    const auto end = [this](const std::string& name, const std::string& start, bool wins) {
        Look(name, start + "\nwait 5");
        if (name == "PVP") ExpectRoomFor("DuelWarning", kDuelWarnings);
        Look(name + "Pause", "back");
        Back();
        if (wins) {
            GameManager::Instance()->Win();
        } else {
            GameManager::Instance()->GetFighter()->Dead();
            Look(name + "Down", "wait 3");
            // The offer to revive is declined only if it is the sole popup open; modes that do not
            // make the offer go straight on to the result.
            if (Popups() == std::vector{UIID::ASK_REVIVE}) Back();
        }
        Look(name + "Result", "wait 8");
    };
    Play("menu");
    end("Won", "level 1", true);
    end("Lost", "level 2", false);
    for (const std::string mode : {"ENDLESS", "PVP", "BOSS_EVENT"}) end(mode, "mode " + mode, false);
}

// Range leaves out its end, so the parameters run from 0 to the last index of kLanguages.
// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(All, Language, testing::Range(0, static_cast<int>(kLanguages.size())),
                         [](const auto& test) { return kLanguages.at(test.param); });

}  // namespace
}  // namespace q7
