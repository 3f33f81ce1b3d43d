// Widgets that no screen lays out at present, each on a template of its own.
#include "menus/MenuTest.h"
#include "menus/dialogs/UILanguageButton.h"
#include "menus/map/PathLevelDirect.h"
#include "menus/map/UIPvPSelectButton.h"
#include "menus/shop/UIPartItem.h"
#include "services/offers/OfferViews.h"

namespace q7 {
namespace {

class SpareWidgets : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OverrideAsset("templates/Spare.json", R"({
            "order": 60, "rect": {"size": [300, 100]}, "components": {"Image": {"sprite": "ui_white"}, "Button": {}},
            "children": {"L${n}": {"repeat": 4, "rect": {}, "components": {"Text": {}}}}})");
        EnterMenu();
    }

    /// A button in the middle of the screen with the labels L1 to L4, and the given components.
    Ref<SceneObject> Make(std::string_view components) {
        const std::string name = fmt::format("Spare{}", ++m_Made);
        OverrideAsset("templates/" + name + ".json", fmt::format(R"({{"extends": "Spare", "components": {{{}}}}})", components));
        const Ref<SceneObject> widget = Template::Get(name).Instantiate(Gui().GetMainCanvas());
        Step(2);
        return widget;
    }

    void Press() { Play("tap 540 960\nwait 0.5"); }

private:
    int m_Made = 0;
};

TEST_F(SpareWidgets, ALineGrowsToItsTargetAndSaysSoOnce) {
    const auto line = Make(R"("PathLevelDirect": {"WidthTarget": 2})")->GetComponent<PathLevelDirect>();
    int done = 0;
    PathLevelDirect::fillDone().Add({line, [&] { ++done; }});
    line->StartFill();
    Step(5);
    EXPECT_EQ(done, 0);
    Step(20);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(line->Self().Rect().Size().x, 2 * Sprite::Get("ui_white").Size().x);
}

TEST_F(SpareWidgets, ButtonsActOnlyWhileAvailable) {
    const auto stake = Make(R"("UIPvPSelectButton": {"m_Button": "@", "m_TextAmount": "@L1"})")->GetComponent<UIPvPSelectButton>();
    int staked = 0;
    for (const int amount : {100, 500}) stake->Setup(amount, BettingMode{}, {stake, [&](int chosen, BettingMode) { staked += chosen; }});
    Press();
    stake->SetActive(false);
    Press();
    EXPECT_EQ(staked, 500);

    Make(R"("Button": {"onClick": "Upgrade"}, "UIPartItem": {"m_LabelLevel": "@L1", "m_ButtonUp": "@", "m_ButtonDown": "@^Spare1"})")
        ->GetComponent<UIPartItem>()
        ->Setup(1, 1, 2, PartType::MAIN);
    Press();
    Press();
    EXPECT_EQ(Profile().GetPartLevelByID(1, PartType::MAIN), 2);

    SetPurse(50, 49);
    EXPECT_TRUE(Make(R"("DataChecker": {"isGold": true, "amount": 50})")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(Make(R"("DataChecker": {"amount": 50})")->GetComponent<Button>()->interactable);

    Make(R"("IAPReselect": {"_ID": "com.vornelcraft.quellan7.iap.doublegold", "_btBuy": "@"})");
    Press();
    EXPECT_TRUE(Says("Please wait to check! ..."));
}

TEST_F(SpareWidgets, ViewsFillTheirLabels) {
    const auto language = Make(R"("UILanguageButton": {"m_LabelLanguageName": "@L1", "m_ButtonImage": "@"})")->GetComponent<UILanguageButton>();
    language->SetLanguageName("Korea");
    language->SetButtonImageColor(kBlack);
    Make(R"("UISpecialOfferDouble": {"m_ImagePack": "@", "m_TextOldAmount": "@L1", "m_TextNewAmount": "@L2", "m_TextVipPoint": "@L3",
                                     "m_TextPrice": "@L4"})")
        ->GetComponent<UISpecialOfferDouble>()
        ->Setup({}, 151, 302, 100, "1.23$");
    Make(R"("UIVipBenefit": {"m_ImageVip": "@", "m_ImageHeadline": "@", "m_TextRank": "@L1", "m_TextDescription": "@L2"})")
        ->GetComponent<UIVipBenefit>()
        ->Setup({}, {}, 4, "More lives");
    for (const int days : {7, 30}) {
        Make(fmt::format(R"("UIPremiumSub{}Days": {{"m_TextOneTimeGift": "@L1", "m_TextDailyReward": "@L2", "m_TextTotal": "@L3",
                                                    "m_TextDays": "@L4"}})", days))
            ->GetComponent<UIPremiumSub>()
            ->Setup(1, 2, 3, days);
        EXPECT_TRUE(Says(FormatGameText(272, {days})));
    }
    for (const char* text : {"Korea", "151", "302", "1.23$", "More lives"}) EXPECT_TRUE(Says(text)) << text;
    EXPECT_TRUE(Says(GameText(240) + " 4"));
}

}  // namespace
}  // namespace q7
