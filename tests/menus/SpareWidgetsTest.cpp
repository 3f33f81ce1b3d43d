// Widgets that no screen lays out at present.
#include "menus/MenuTest.h"
#include "menus/dialogs/UILanguageButton.h"
#include "menus/map/PathLevelDirect.h"
#include "menus/map/UIPvPSelectButton.h"
#include "menus/shop/UIPartItem.h"
#include "services/offers/OfferViews.h"

namespace q7 {
namespace {

/// Each is a button in the middle of the screen with the labels L1 to L4.
constexpr char kBase[] = R"({
    "active": false, "order": 60, "rect": {"size": [300, 100]}, "components": {"Image": {"sprite": "ui_white"}, "Button": {}},
    "children": {"L${n}": {"repeat": 4, "rect": {}, "components": {"Text": {}}}}})";

// The widgets all extend Spare, so they start inactive and share one place on the screen. The
// component names and their fields are the contract under test: a renamed field in a widget class
// has to be renamed here too.
constexpr char kWidgets[] = R"({"rect": {}, "children": {
    "Line": {"extends": "Spare", "components": {"PathLevelDirect": {"WidthTarget": 2}}},
    "Stake": {"extends": "Spare", "components": {"UIPvPSelectButton": {"m_Button": "@", "m_TextAmount": "@L1"}}},
    "Part": {"extends": "Spare", "components": {"Button": {"onClick": "Upgrade"},
        "UIPartItem": {"m_LabelLevel": "@L1", "m_ButtonUp": "@", "m_ButtonDown": "@^Line"}}},
    "ForGold": {"extends": "Spare", "components": {"DataChecker": {"isGold": true, "amount": 50}}},
    "ForGems": {"extends": "Spare", "components": {"DataChecker": {"amount": 50}}},
    "Reselect": {"extends": "Spare", "components": {
        "IAPReselect": {"_ID": "com.vornelcraft.quellan7.iap.doublegold", "_btBuy": "@"}}},
    "Language": {"extends": "Spare", "components": {"UILanguageButton": {"m_LabelLanguageName": "@L1", "m_ButtonImage": "@"}}},
    "Double": {"extends": "Spare", "components": {"UISpecialOfferDouble": {
        "m_ImagePack": "@", "m_TextOldAmount": "@L1", "m_TextNewAmount": "@L2", "m_TextVipPoint": "@L3", "m_TextPrice": "@L4"}}},
    "Benefit": {"extends": "Spare", "components": {"UIVipBenefit": {
        "m_ImageVip": "@", "m_ImageHeadline": "@", "m_TextRank": "@L1", "m_TextDescription": "@L2"}}},
    "Days${days}": {"repeat": [{"days": 7}, {"days": 30}], "extends": "Spare", "components": {"UIPremiumSub${days}Days": {
        "m_TextOneTimeGift": "@L1", "m_TextDailyReward": "@L2", "m_TextTotal": "@L3", "m_TextDays": "@L4"}}}}})";

// Puts both templates in place of assets, enters the menu and adds the whole set of widgets to the
// main canvas. A test then turns on the ones it needs with Show.
class SpareWidgets : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Both overrides come before Template::Get, because Spares is built on top of Spare.
        OverrideAsset("templates/Spare.json", kBase);
        OverrideAsset("templates/Spares.json", kWidgets);
        EnterMenu();
        Template::Get("Spares").Instantiate(Gui().GetMainCanvas());
    }

    // Turns the widget on and runs two frames before handing out its component, so that the
    // component has been live before a test calls it. T may be a base type: UIPremiumSub finds
    // both the 7 and the 30 day variant. Widgets shown earlier are not hidden again.
    template <class T>
    Ref<T> Show(const std::string& name) {
        const Ref<SceneObject> widget = Object("Spares/" + name);
        widget->SetActive(true);
        Step(2);
        return widget->GetComponent<T>();
    }

    // Taps the centre of a 1080 by 1920 screen, where the widgets lie.
    void Press() { Play("tap 540 960\nwait 0.5"); }
};

TEST_F(SpareWidgets, ALineGrowsToItsTargetAndSaysSoOnce) {
    const auto line = Show<PathLevelDirect>("Line");
    int done = 0;
    // The event belongs to the class and not to one line, so the listener is registered before the
    // fill starts.
    PathLevelDirect::fillDone().Add({line, [&] { ++done; }});
    line->StartFill();
    // Five frames are too few to finish and 25 are enough. A notice repeated in each later frame
    // would push the count above 1.
    Step(5);
    EXPECT_EQ(done, 0);
    Step(20);
    EXPECT_EQ(done, 1);
    // WidthTarget is a factor on the sprite's own width, here 2.
    EXPECT_FLOAT_EQ(line->Self().Rect().Size().x, 2 * Sprite::Get("ui_white").Size().x);
}

TEST_F(SpareWidgets, ButtonsActOnlyWhileAvailable) {
    const auto stake = Show<UIPvPSelectButton>("Stake");
    int staked = 0;
    // The second Setup must replace the first. If both callbacks stayed, one press would add 600
    // instead of 500, and if the inactive button still answered, the sum would be 1000.
    for (const int amount : {100, 500})
        stake->Setup(amount, BettingMode{}, {stake, [&](int chosen, BettingMode) { staked += chosen; }});
    Press();
    stake->SetActive(false);
    Press();
    EXPECT_EQ(staked, 500);

    Show<UIPartItem>("Part")->Setup(1, 1, 2, PartType::MAIN);
    Press();
    // The second press must not take the part beyond level 2.
    Press();
    EXPECT_EQ(Profile().GetPartLevelByID(1, PartType::MAIN), 2);

    // 50 gold meets the price of 50 exactly and passes, while 49 gems fall one short. Without
    // isGold the amount is checked against gems.
    SetPurse(50, 49);
    EXPECT_TRUE(Show<Button>("ForGold")->interactable);
    EXPECT_FALSE(Show<Button>("ForGems")->interactable);

    Show<Button>("Reselect");
    Press();
    EXPECT_TRUE(Says("Please wait to check! ..."));
}

TEST_F(SpareWidgets, ViewsFillTheirLabels) {
    const auto language = Show<UILanguageButton>("Language");
    language->SetLanguageName("Korea");
    language->SetButtonImageColor(kBlack);
    Show<UISpecialOfferDouble>("Double")->Setup({}, 151, 302, 100, "1.23$");
    Show<UIVipBenefit>("Benefit")->Setup({}, {}, 4, "More lives");
    // The names Days7 and Days30 come from the repeat list in kWidgets.
    for (const int days : {7, 30}) {
        Show<UIPremiumSub>(fmt::format("Days{}", days))->Setup(1, 2, 3, days);
        EXPECT_TRUE(Says(FormatGameText(272, {days})));
    }
    // The views stay on after being filled, so their texts can be looked for together at the end.
    for (const char* text : {"Korea", "151", "302", "1.23$", "More lives"}) EXPECT_TRUE(Says(text)) << text;
    EXPECT_TRUE(Says(GameText(240) + " 4"));
}

}  // namespace
}  // namespace q7
