/*
 * Checks small UI widgets, part animations and the camera shake by creating them from templates
 * and reading back sizes, positions, fonts and colours. Several tests replace a template with a
 * tiny JSON one, so the expected numbers can be worked out from the values in it. Layout and
 * animation happen during frames, which is why Step() or Wait() stands between a change and its
 * check.
 */
#include <gtest/gtest.h>

#include "core/entities/PartSprite.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "core/widgets/UIGameText.h"
#include "core/widgets/UIProgressBar.h"
#include "core/widgets/UIRewardItem.h"
#include "core/widgets/UIScrollContent.h"
#include "core/widgets/UISharedTextSize.h"
#include "data/catalogue/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

using Widgets = GameTest;

TEST_F(Widgets, AProgressBarNeverOverflows) {
    Boot();
    const auto bar = Template::Get("ui/ProgressBar").Instantiate<UIProgressBar>();
    // The width of the full bar is the measure: 0.25 gives a quarter of it, and 1.7 is capped at
    // 1.
    const float full = bar->m_FullProgressBar->Rect().Size().x;
    bar->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(bar->m_ProgressBar->Rect().Size().x, full / 4);
    bar->SetProgress(1.7f);
    EXPECT_FLOAT_EQ(bar->m_ProgressBar->Rect().Size().x, full);
}

TEST_F(Widgets, ALabelFollowsTheLanguageWithItsFontEvenWhileHidden) {
    Boot();
    const auto label = Template::Get("ui/Label").Instantiate<UIGameText>();
    const auto text = label->GetComponent<Text>();
    const std::string english = text->Font();
    // The label is given its text number and then hidden, so what follows shows that inactive
    // labels are kept up to date as well.
    label->id = 63;
    label->IsUppercase = true;
    label->SetActive(false);

    GameManager::Instance()->SetCurrentLanguage(static_cast<int>(LANGUAGE_ID::RU));
    label->UpdateText();
    EXPECT_EQ(text->Font(), "Sub");
    // Loading a language refreshes the label without a call to UpdateText(), and puts back the
    // font that Russian had replaced.
    Catalogue().LoadGameText(LANGUAGE_ID::EN);
    EXPECT_EQ(text->Font(), english);
    EXPECT_EQ(text->GetText(), "CLOSE");
}

TEST_F(Widgets, LabelsSideBySideShareTheSizeOfTheOneThatShrankMost) {
    // The hidden label is the narrowest and would shrink furthest, so counting it would pull the
    // shared size below that of "Long".
    OverrideAsset("templates/Pair.json", R"({
      "components": { "UISharedTextSize": { "m_Labels": ["@Short", "@Long", "@Hidden"] } },
      "children": {
        "Short": { "rect": { "size": [300, 60] }, "components": { "Text": { "text": "Yes", "size": 44 } } },
        "Long": { "rect": { "size": [300, 60] }, "components": { "Text": { "text": "Play on whatever it takes", "size": 44 } } },
        "Hidden": { "active": false, "rect": { "size": [100, 60] }, "components": { "Text": { "text": "Far too long", "size": 44 } } } } })");
    Boot();
    const Ref<SceneObject> pair = Template::Get("Pair").Instantiate();
    const auto label = [&](std::string_view name) { return pair->Find(name)->GetComponent<Text>(); };
    // Read before the first frame, while it is still the label's own fit. The limit of 40 makes
    // sure that it really shrank from 44; otherwise the comparisons would prove nothing.
    const float shrunk = label("Long")->FittedSize();
    ASSERT_LT(shrunk, 40);
    Step();
    EXPECT_FLOAT_EQ(label("Short")->FittedSize(), shrunk);
    EXPECT_FLOAT_EQ(label("Long")->FittedSize(), shrunk) << "a hidden label does not count";

    // The shared size has to be worked out afresh from the natural sizes; starting from the
    // shrunken ones, the labels could not grow back to 44.
    label("Long")->SetText("Go");
    Step();
    EXPECT_FLOAT_EQ(label("Short")->FittedSize(), 44) << "back to its own size once the long text is gone";
    EXPECT_FLOAT_EQ(label("Long")->FittedSize(), 44);
}

TEST_F(Widgets, AnAnimationReportsOnceHoweverOftenItWasStarted) {
    Boot();
    Play("menu\nlevel 1");
    const auto boss = Template::Get("Boss2").Instantiate();
    Ref<PartSprite> gun;
    for (const Ref<PartSprite>& part : boss->GetComponentsInChildren<PartSprite>()) {
        // Takes a part whose skeleton has the clip; if several do, the last one found is used.
        if (part->m_SkeletonAnim && part->m_SkeletonAnim->HasClip("shoot")) gun = part;
    }
    ASSERT_TRUE(gun);
    int completions = 0;
    // Each start replaces the one before it within the same frame, so just the last run reaches
    // its end and reports.
    for (int i = 0; i < 3; ++i) gun->PlayAnimation("shoot", false, 0, {gun, [&](TrackEntry) { ++completions; }});
    Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Widgets, AShakeDiesAwayWithoutDisturbingTheScroll) {
    Boot();
    Play("menu\nlevel 1\ndown 540 1600\nwait 0.5");
    CameraController& camera = *GameManager::Instance()->m_CameraController;
    const Vec3 start = camera.Position();
    camera.Shake(0.3f);
    // The shake shows at once in the camera position that the game reports, compared with the
    // scroll position taken before it.
    EXPECT_FALSE(Near(GameManager::CameraPosition(), start));
    Wait(2);
    // Two seconds of scrolling account for 4 units. What is left of the shake may differ from that
    // by no more than 0.05.
    EXPECT_NEAR(Distance(GameManager::CameraPosition(), start + kUp * 4.0f), 0, 0.05);
}

TEST_F(Widgets, AListStacksItsRowsAndHidesThoseOffTheScreen) {
    OverrideAsset("templates/Rows.json", R"({"params": {"reverse": false}, "rect": {"size": [100, 100]},
        "components": {"UIScrollContent": {"m_ContentHeight": 400, "m_StartPosY": 20, "m_SkipHeight": [100], "IsReverse": "$reverse"}},
        "children": {"Row${n}": {"repeat": 4, "rect": {"size": [100, 100]}}}})");
    OverrideAsset("templates/ReversedRows.json", R"({"extends": "Rows", "with": {"reverse": true}})");
    Boot();
    const auto list = Template::Get("Rows").Instantiate<UIScrollContent>(GUIManager::Instance()->GetMainCanvas());
    const auto reversed =
        Template::Get("ReversedRows").Instantiate<UIScrollContent>(GUIManager::Instance()->GetMainCanvas());
    // The ignored row takes no space. Reversed, the list therefore begins with row 2, whose centre
    // lies at 20 + 400 / 2 = 220 below the top.
    reversed->AddIgnoreList(reversed->Self().Child(3));
    Step(2);
    // The first row is 100 high and the others 400, so the centre of row 2 lies at 20 + 100 + 400
    // + 200 = 720. The next row falls beyond the screen and is switched off.
    EXPECT_FLOAT_EQ(list->Self().Child(2)->LocalPosition().y, -720);
    EXPECT_TRUE(list->Self().Child(2)->IsActive());
    EXPECT_FALSE(list->Self().Child(3)->IsActive());
    EXPECT_FLOAT_EQ(list->Self().Rect().Size().y, 1310);
    EXPECT_FLOAT_EQ(reversed->Self().Child(2)->LocalPosition().y, -220);
    EXPECT_FLOAT_EQ(reversed->Self().Rect().Size().y, 1210);
}

TEST_F(Widgets, ASpinnersTailWrapsRoundAndARewardShowsItsCount) {
    OverrideAsset("templates/Tiles.json", R"({"rect": {"size": [9, 9]},
        "components": {"UILoading": {"m_LoadingTiles": ["@*"]}, "UIRewardItem": {"m_RewardImage": "@Tile1", "m_LabelCount": "@"}, "Text": {}},
        "children": {"Tile${n}": {"repeat": 3, "rect": {"size": [9, 9]}, "components": {"Image": {}}}}})");
    const auto reward = Template::Get("Tiles").Instantiate<UIRewardItem>();
    const auto tiles = reward->Self().GetComponentsInChildren<Image>();
    // By now the bright spot is on the second tile. Its tail runs backwards over the first and
    // then wraps round to the third, fading from 1 to 0.8 and 0.6.
    Wait(0.15f);
    EXPECT_FLOAT_EQ(tiles[1]->color.a, 1);
    EXPECT_FLOAT_EQ(tiles[0]->color.a, 0.8f);
    EXPECT_FLOAT_EQ(tiles[2]->color.a, 0.6f);

    // The template binds the picture to "Tile1", the first tile, and the count to the text on the
    // object itself.
    reward->Setup(Sprite::Get("white"), "x3");
    EXPECT_EQ(tiles[0]->sprite.Name(), "white");
    EXPECT_EQ(reward->GetComponent<Text>()->GetText(), "x3");
}

}  // namespace
}  // namespace q7
