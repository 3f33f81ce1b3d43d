/*
 * Drives the user interface through played touches and posted input events, and reads the outcome
 * from the widgets. The fixture puts up a canvas and offers helpers for boxes, for buttons that
 * count their clicks and for scroll views; the tests nest these and then play a script or step
 * frames. The shared counter `clicks` has to be reset wherever a test measures more than once.
 * Positions in the scripts are screen points, and 540 960 is the middle, where a box lands if
 * nothing moves it.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

class Widgets : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        canvas = SceneObject::Create("TestCanvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<Image>();
    }

    static Ref<SceneObject> Box(Ref<SceneObject> parent, Vec2 size) {
        const Ref<SceneObject> box = SceneObject::Create("Box");
        box->SetParent(parent, false);
        box->Rect().SetSize(size);
        box->AddComponent<Image>();
        return box;
    }

    // The callback is tied to the button and counts in the fixture, so several buttons would share
    // one counter.
    Ref<Button> CountingButton(Ref<SceneObject> parent) {
        const Ref<Button> button = Box(parent, {200, 200})->AddComponent<Button>();
        button->clicked.Add({button, [this] { ++clicks; }});
        return button;
    }

    // The window is 400 by 400, and the view scrolls only in a direction in which its content is
    // larger: {400, 1000} moves up and down but not sideways.
    static Ref<ScrollView> Scroller(Ref<SceneObject> parent, Vec2 contentSize) {
        const Ref<SceneObject> window = Box(parent, {400, 400});
        window->AddComponent<ClipMask>();
        const Ref<ScrollView> view = window->AddComponent<ScrollView>();
        view->content = Box(window, contentSize);
        view->horizontal = contentSize.x > 400;
        view->vertical = contentSize.y > 400;
        return view;
    }

    Ref<SceneObject> canvas;
    int clicks = 0;
};

TEST_F(Widgets, NestedLayoutsAreCurrentWhenReadEvenWhileInactive) {
    const Ref<SceneObject> column = Box(canvas, {600, 100});
    column->AddComponent<ColumnLayout>();
    const Ref<SceneObject> row = Box(column, {600, 40});
    row->AddComponent<RowLayout>();
    const Ref<SceneObject> fixed = Box(row, {150, 40}), narrow = Box(row, {0, 40}), wide = Box(row, {0, 40});
    narrow->AddComponent<LayoutElement>()->SetFlexible(1);
    wide->AddComponent<LayoutElement>()->SetFlexible(2);
    const Ref<SceneObject> filling = Box(wide, {0, 0});
    filling->Rect().SetAnchors({0, 0}, {1, 1});
    Box(column, {600, 60});
    // Of the row's 600, the fixed box takes 150. The other 450 are shared 1 to 2, so `wide` and
    // the box that fills it get 300. No frame has passed; reading the size is enough to bring the
    // layout up to date.
    EXPECT_EQ(filling->Rect().Size(), Vec2(300, 40));
    // At 100 pixels to a unit, `wide` covers the right half of the row, with its middle at 150.
    // The row is the top 40 of a column 100 high, so its middle lies 50 - 20 = 30 above the
    // centre.
    EXPECT_TRUE(Near(filling->Position(), {1.5f, 0.3f, 0}));

    column->SetActive(false);
    fixed->SetActive(false);
    // Without the fixed box, all 600 are shared 1 to 2, which leaves 400.
    EXPECT_EQ(filling->Rect().Size(), Vec2(400, 40));
}

TEST_F(Widgets, AClickNeedsPressAndReleaseOnAnUncoveredEnabledButton) {
    const Ref<Button> button = CountingButton(canvas);
    // Starts from zero each time and gives the interface three frames to deliver a click before it
    // reads the counter.
    const auto clicksFrom = [&](const char* script) {
        clicks = 0;
        Play(script);
        Step(3);
        return clicks;
    };
    EXPECT_EQ(clicksFrom("tap 540 960"), 1);
    EXPECT_EQ(Pointer::Selected().Get(), &button->Self());
    EXPECT_EQ(clicksFrom("down 540 960\nwait 0.1\nmove 540 400\nwait 0.1\nup"), 0);
    EXPECT_EQ(clicksFrom("down 540 400\nwait 0.1\nmove 540 960\nwait 0.1\nup"), 0);
    // The press before this began outside the button, and that took the selection away.
    EXPECT_FALSE(Pointer::Selected());

    // Added after the button, the larger box lies over it and takes its touches until blocksInput
    // is off.
    const Ref<CanvasGroup> cover = Box(canvas, {300, 300})->AddComponent<CanvasGroup>();
    EXPECT_EQ(clicksFrom("tap 540 960"), 0);
    cover->blocksInput = false;
    EXPECT_EQ(clicksFrom("tap 540 960"), 1);
    // A group on the canvas acts on everything below it, so the button no longer reacts although
    // nothing covers it.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(clicksFrom("tap 540 960"), 0);
}

TEST_F(Widgets, ADragScrollsTheViewThatMovesItsWayAndClicksNothing) {
    const Ref<ScrollView> list = Scroller(canvas, {400, 1000});
    const Ref<ScrollView> pages = Scroller(list->content, {1000, 400});
    CountingButton(pages->content);
    // The outer list cannot move sideways, so the drag goes to the inner pages, by 490 - 540 =
    // -50. The finger rests for a second before it lifts, and the content stays where it was
    // dragged.
    Play("down 540 960\nwait 0.1\nmove 490 960\nwait 1\nup\nwait 1");
    EXPECT_NEAR(pages->content->Rect().AnchoredPosition().x, -50, 0.1);

    // Far past the end: it springs back, and what has left the window takes no touches.
    Play("down 540 960\nwait 0.1\nmove 540 100\nwait 0.1\nup\nwait 2\ntap 490 660\nwait 0.1");
    // Content of 1000 in a window of 400 can move (1000 - 400) / 2 = 300 from the middle. The drag
    // went 860 and has to come back to that. The button is then at 490 660, above the window's
    // upper edge at 760, so the tap there must not click it.
    EXPECT_NEAR(list->content->Rect().AnchoredPosition().y, 300, 0.1);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, ADropdownFoldsOnAChoiceOrATouchOutside) {
    OverrideAsset("templates/Option.json", R"({"rect": {"size": [300, 80]}, "components": {"Image": {}, "Button": {}},
                                               "children": {"Label": {"rect": {}, "components": {"Text": {}}}}})");
    OverrideAsset("templates/Chooser.json", R"({
        "rect": {"size": [300, 80]},
        "components": {"Image": {}, "Dropdown": {"list": "@List", "content": "@List", "row": "Option", "options": ["One", "Two"]}},
        "children": {"List": {"rect": {"pos": [0, -200], "size": [300, 160]}, "components": {"ColumnLayout": {}}}}})");
    const Ref<Dropdown> dropdown = Template::Get("Chooser").Instantiate<Dropdown>(canvas);
    // Here `clicks` counts changes of the choice. Opening the list or touching outside it must not
    // add to them.
    dropdown->changed.Add({dropdown, [this](int) { ++clicks; }});

    Play("tap Chooser\nwait 0.1\ntap Two\nwait 0.1\ntap Chooser\nwait 0.1");
    // The rows are there only while the list is open, so finding "One" tells whether it is.
    EXPECT_TRUE(canvas->Find("One"));
    Play("tap 20 20\nwait 0.1");
    EXPECT_FALSE(canvas->Find("One"));
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AnInputFieldTakesWholeLettersWhileSelected) {
    const Ref<InputField> field = Box(canvas, {400, 100})->AddComponent<InputField>();
    const auto type = [&](std::string text) {
        Input::Post({.kind = InputEvent::Kind::Text, .text = std::move(text)});
        Step(2);
    };
    type("unheard");
    Play("tap 540 960\nwait 0.1");
    // The line break is not taken in, and Backspace removes the whole é although it is two bytes
    // long.
    type("Zoë\né");
    Input::Post({.kind = InputEvent::Kind::Key, .key = Key::Backspace});
    Step(2);
    EXPECT_EQ(field->GetText(), "Zoë");
    type(std::string(99, 'x'));
    // The limit counts letters, not bytes: the ë is one of the 24, so 21 of the 99 x still fit.
    EXPECT_EQ(DecodeUtf8(field->GetText()).size(), 24u);
}

TEST_F(Widgets, AFloodOfClicksDelaysATapOnlyAFewFramesAndLosesNoBackKeyNorHalfAClick) {
    CountingButton(canvas);
    int backs = 0;
    Input::SetBackHandler({canvas.Get(), [&] { ++backs; }});
    const auto post = [](InputEvent::Kind kind, Vec2 at = {100, 100}) { Input::Post({kind, at}); };
    // Each round posts three events at a corner far from the button, so none of these clicks adds
    // to the counter.
    const auto flood = [&](int count) {
        for (int i = 0; i < count; ++i) {
            post(InputEvent::Kind::Down);
            post(InputEvent::Kind::Move, {100, 120});
            post(InputEvent::Kind::Up);
        }
    };
    // Returns how many frames were stepped until the click, with the first as 1. The bound of
    // 10'000 ends the loop if no click ever comes, and the check for exactly one then fails.
    const auto framesToAClick = [&] {
        clicks = 0;
        int frames = 1;
        for (Step(1); clicks == 0 && frames < 10'000; Step(1)) ++frames;
        EXPECT_EQ(clicks, 1);
        return frames;
    };

    // All at once, with a back key in the middle.
    flood(1500);
    Input::Post({.kind = InputEvent::Kind::Key, .key = Key::Back});
    flood(1500);
    post(InputEvent::Kind::Down, {540, 960});
    post(InputEvent::Kind::Up, {540, 960});
    // About 9000 events are queued ahead of the tap, yet it must get through within 8 frames. The
    // back key in their midst must count once.
    EXPECT_LE(framesToAClick(), 8);
    EXPECT_EQ(backs, 1);

    // As an auto-clicker sends them, 13 a frame, while the finger is down on the button: its release still comes.
    clicks = 0;
    post(InputEvent::Kind::Down, {540, 960});
    Step(1);
    post(InputEvent::Kind::Up, {540, 960});
    // Each frame adds 13 * 3 = 39 more events while the release is waiting to be handled.
    for (int frame = 0; frame < 230; ++frame) {
        flood(13);
        Step(1);
    }
    EXPECT_EQ(clicks, 1);
    // A fresh tap right after the flood shows that no long queue has been left behind.
    post(InputEvent::Kind::Down, {540, 960});
    post(InputEvent::Kind::Up, {540, 960});
    EXPECT_LE(framesToAClick(), 8);
}

}  // namespace
}  // namespace q7
