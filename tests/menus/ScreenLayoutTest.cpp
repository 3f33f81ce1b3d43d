/// Where the screens put what they show, in every language: sizes that hold, rows covered whole, one order of choices.
#include "data/catalogue/GameData.h"
#include "engine/ui/Text.h"
#include "game/Content.h"
#include "menus/MenuTest.h"

namespace q7 {
namespace {

using ScreenLayout = MenuTest;

// Bounds are in world units, so objects under different parents can be compared directly.
Bounds BoundsOf(std::string_view path) {
    return Gui().GetMainCanvas()->Find(path)->Rect().WorldBounds();
}

float Area(const Bounds& bounds) {
    // Boxes that lie apart overlap in a size with two negative sides, whose product would be
    // positive. Spans 0 to 1 and 3 to 4 on both axes give -2 by -2, which would count as 4 without
    // the clamp.
    const Vec2 size = glm::max(bounds.Size(), Vec2(0));
    return size.x * size.y;
}

// Where the boxes do not meet, the result has min beyond max. Area counts that as nothing.
Bounds Overlap(const Bounds& a, const Bounds& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

TEST_F(ScreenLayout, UnlockPricesKeepTheirSizeInEveryLanguageAndTheTrialReads) {
    // In canvas pixels.
    constexpr float kSmallestText = 30;
    EnterMenu();
    Tap({"UpgradeTab"});
    const auto sizes = [] {
        std::vector<float> sizes;
        for (const char* price : {"Ship3/UnlockGold/Value", "Ship3/UnlockGems/Value", "Ship5/UnlockGold/Value"})
            sizes.push_back(Object(price)->GetComponent<Text>()->FittedSize());
        return sizes;
    };
    // The sizes read on entry are the reference, so the loop starts at language 1.
    const std::vector<float> english = sizes();
    for (size_t language = 1; language < kLanguages.size(); ++language) {
        Catalogue().LoadGameText(static_cast<LANGUAGE_ID>(language));
        // Lets frames pass between the change of language and the measuring.
        Wait(0.2f);
        EXPECT_EQ(sizes(), english) << kLanguages[language];
        EXPECT_GE(Object("Ship3/Try/Label")->GetComponent<Text>()->FittedSize(), kSmallestText) << kLanguages[language];
    }
}

TEST_F(ScreenLayout, PauseAndSettingsShowTheSteeringModesInOneOrder) {
    EnterMenu();
    const auto touchIsLeft = [](std::string_view popup) {
        const std::string path(popup);
        return BoundsOf(path + "/TouchMode").Center().x < BoundsOf(path + "/DragMode").Center().x;
    };
    Tap({"SettingsButton"});
    const bool inSettings = touchIsLeft("PopupSettings");
    // Settings must be gone before the level starts, since the check below wants the pause popup
    // to be the sole one open.
    Back();
    Play("level 1\nwait 2\nback\nwait 1");
    ASSERT_THAT(Popups(), testing::ElementsAre(UIID::PAUSE));
    // Either order passes, as long as both popups agree on it.
    EXPECT_EQ(touchIsLeft("PopupPause"), inSettings);
}

TEST_F(ScreenLayout, TheOpenLanguageListCoversRowsWholeOrNotAtAll) {
    EnterMenu();
    Tap({"SettingsButton", "LanguageButton"});
    const Bounds list = BoundsOf("PopupSettings/Languages");
    for (const Ref<SceneObject>& row : Object("PopupSettings/Content")->Children()) {
        if (!row->IsActive() || row->Name() == "Language") continue;
        const Bounds bounds = row->Rect().WorldBounds();
        // The share of the row that lies under the list: 0 is clear, 1 is hidden, and 0.5 is a row
        // cut in half, which fails. A row without area gives 0/0, which is not a number and fails
        // both comparisons.
        const float covered = Area(Overlap(list, bounds)) / Area(bounds);
        EXPECT_TRUE(covered < 1e-3f || covered > 1 - 1e-3f) << row->Name() << " is " << covered << " covered";
    }
}

TEST_F(ScreenLayout, TheLoadoutTitleKeepsClearOfTheCloseButton) {
    // In canvas pixels, from the end of the words to the button's edge.
    constexpr float kClearance = 40;
    EnterMenu(20);
    Tap({"BossEventTab", "PlayButton"});
    for (size_t language = 0; language < kLanguages.size(); ++language) {
        Catalogue().LoadGameText(static_cast<LANGUAGE_ID>(language));
        // The popup is opened again after each change of language, so the title is measured with
        // the new text.
        Play("open MAP_DETAILS");
        const Ref<SceneObject> title = Object("PopupMapDetails/Title");
        const Bounds room = title->Rect().WorldBounds();
        // World units per canvas pixel. A title 400 pixels wide that spans 4 units gives 0.01. It
        // turns the text width into world units here and the gap back into pixels below.
        const float perPixel = room.Size().x / title->Rect().Size().x;
        // The words are centred in their box, so they reach half their measured width to the right
        // of its centre.
        const float wordsEnd = room.Center().x + title->GetComponent<Text>()->MeasuredSize().x * perPixel / 2;
        EXPECT_GE((BoundsOf("PopupMapDetails/Close").min.x - wordsEnd) / perPixel, kClearance) << kLanguages[language];
    }
}

}  // namespace
}  // namespace q7
