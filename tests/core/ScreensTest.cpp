/*
 * Drives the popup stack, the back key, the message box and tips from the main menu. Each test
 * opens screens through GUIManager, either real ones by UIID or bare ones from Plain(), and then
 * presses keys or buttons through Play(). Results are read from the stack, from whether the
 * screens are active, and from the words that Note() callbacks append to m_Notes. Opening, closing
 * and sliding take time, so the waits between the steps are part of each test.
 */
#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/ui/BackKeyManagerMain.h"
#include "core/ui/GUIManager.h"
#include "core/ui/MyTipView.h"
#include "core/ui/PopupMessage.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"

namespace q7 {
namespace {

class Screens : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        Play("menu");
    }

    static GUIManager& Gui() { return *GUIManager::Instance(); }

    /// A bare screen under an id that the game does not use.
    static Ref<UICanvas> Plain(UIID id) {
        const Ref<SceneObject> object = SceneObject::Create("Plain");
        object->SetParent(Gui().GetMainCanvas(), false);
        object->SetActive(false);
        const Ref<UICanvas> screen = object->AddComponent<UICanvas>();
        screen->m_ID = id;
        object->SetActive(true);
        return screen;
    }

    // Each run appends its word and a space, so one string comparison checks which callbacks ran,
    // how often and in what order.
    Callback Note(std::string word) {
        return {&Gui(), [this, word = std::move(word)] { m_Notes += word + " "; }};
    }

    void ShowMessage() {
        // The half second lets the message finish opening before a test taps its buttons.
        Gui().ShowUIPopup(Gui().GetMessagePopup(), false);
        Wait(0.5f);
    }

    std::string m_Notes;
};

TEST_F(Screens, EveryPopupTemplateRegistersHiddenUnderItsID) {
    for (int number = 0; number <= static_cast<int>(UIID::BOSS_RANK); ++number) {
        const auto id = static_cast<UIID>(number);
        // Ids without a template are passed over; the rest must say what happens on closing, by at
        // least one of the two flags.
        if (!GUIManager::GetPrefab(id)) continue;
        SCOPED_TRACE(EnumName(id));
        const Ref<UICanvas> popup = Gui().GetUICanvasByID(id);
        ASSERT_TRUE(popup);
        EXPECT_EQ(Gui().FindUICanvas(id), popup);
        EXPECT_FALSE(popup->Self().IsActive());
        EXPECT_TRUE(popup->IsAutoRemove || popup->IsOpenPrevious);
    }
}

TEST_F(Screens, TheBackKeyUnstacksPopupsAndThenAsksToQuit) {
    const auto lower = Plain(UIID::START_GAME);
    const auto upper = Plain(UIID::SALE_OFF);
    Gui().ShowUIPopup(lower, true);
    // Passing true hides the popup below, which must come back once this one is closed.
    Gui().ShowUIPopup(upper, true);
    EXPECT_FALSE(lower->Self().IsActive());

    EventManager::StartListening("PopupOpen", Note("open"));
    EventManager::StartListening("PopupClose", Note("close"));
    Play("back");
    // A single press closes the upper popup and reopens the lower one; the exact order of the
    // events counts.
    EXPECT_EQ(m_Notes, "close open close ");
    EXPECT_TRUE(lower->Self().IsActive());

    // The first press closes the last popup. The second finds the stack empty and so brings up the
    // quit dialog.
    Play("back\nback\nuntil screen QuitGame 1\nwait 0.5\ntap Cancel\nwait 1");
    EXPECT_FALSE(Gui().GetCurrentPopup());
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(Screens, TheQuitDialogsCancelButtonSpringsBackBeforeTheDialogShrinks) {
    Play("back\nuntil screen QuitGame 1\nwait 0.5\ntap Cancel");
    const Ref<UICanvas> dialog = Gui().FindUICanvas(UIID::QuitGame);
    const Ref<SceneObject> cancel = dialog->m_Content->Find("Cancel");
    // At 0.06 seconds the button is squeezed while the dialog still stands at 0.9; at 0.12 the
    // button is back to full size.
    Wait(0.06f);
    EXPECT_LT(cancel->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(dialog->m_Content->LocalScale().x, 0.9f);
    Wait(0.06f);
    EXPECT_FLOAT_EQ(cancel->LocalScale().x, 1);
    Wait(1);
    EXPECT_FALSE(dialog->Self().IsActive());
    EXPECT_FALSE(Gui().GetCurrentPopup());
}

TEST_F(Screens, ASlideHoldsTheBackKeyOnlyWhileItRuns) {
    const auto leaving = Plain(UIID::START_GAME);
    const auto coming = Plain(UIID::SALE_OFF);
    Gui().ShowUIPopup(leaving, false);
    Gui().SwitchPopup(coming, leaving, true);
    Gui().AddOpenedCanvas(coming);
    // Pressed in the middle of the slide, so it must be swallowed: the new screen is still to the
    // right of the centre and keeps moving in.
    Play("back");
    EXPECT_GT(coming->Self().Rect().AnchoredPosition().x, 0);
    Wait(0.5f);
    EXPECT_EQ(coming->Self().Rect().AnchoredPosition().x, 0);
    EXPECT_FALSE(leaving->Self().IsActive());
    EXPECT_THAT(Gui().m_CurrentOpenedPopup, testing::ElementsAre(coming));

    coming->MoveCenterToLeft();
    // Hiding everything cuts the slide short. The hold has to be released here as well, or the
    // back key would stay dead.
    Gui().HideAllUIPopup();
    EXPECT_FALSE(Gui().IsBackKeyHeld());
}

TEST_F(Screens, AMessageRunsOnlyItsOwnCallbacksAndOnlyOnce) {
    const Ref<PopupMessage> message = Gui().GetMessagePopup();
    message->Setup2ButtonState("", "", "", "", Note("left"), Note("right"));
    ShowMessage();
    message->OnRight();
    // The second press comes while the message is closing and must not run the callback again.
    message->OnRight();
    Wait(0.5f);

    message->SetupOKState("", "", Note("closed"));
    ShowMessage();
    Play("tap Left\nwait 0.5");

    // Sets no callback of its own, so the tap below would add a second "closed" if the earlier one
    // were still attached.
    message->SetupStateErrorMoney();
    ShowMessage();
    Play("tap Left\nwait 0.5");
    EXPECT_EQ(m_Notes, "right closed ");
}

TEST_F(Screens, TheShopButtonSlidesOnlyFromTheScreenThatAsked) {
    EventManager::StartListening("SwitchCardToIAPGem", Note("slide"));
    Gui().GetMessagePopup()->SetUICanvas(Gui().GetUICanvasByID(UIID::CARD));
    Gui().ShowAskOpenGemShop();
    // Backing out of the question must also forget the screen that asked. The next question then
    // opens the shop instead of sliding.
    Play("wait 0.5\nback\nwait 0.5");
    Gui().ShowAskOpenGemShop();
    Play("wait 0.5\ntap Right\nuntil screen InApp 1\nmenu");
    EXPECT_EQ(m_Notes, "");

    Gui().GetMessagePopup()->SetUICanvas(Gui().GetUICanvasByID(UIID::CARD));
    Gui().ShowAskOpenGemShop();
    Play("wait 0.5\ntap Right\nwait 0.5");
    EXPECT_EQ(m_Notes, "slide ");
}

TEST_F(Screens, ATipShowsForItsTime) {
    MyTipView::ShowTips("Hello", 2);
    Wait(1.9f);
    EXPECT_TRUE(Scenes::FindComponent<MyTipView>());
    Wait(0.2f);
    EXPECT_FALSE(Scenes::FindComponent<MyTipView>());
}

TEST_F(Screens, TheSceneBackKeyHandlerIgnoresHoldsAndRefusals) {
    const Ref<UICanvas> stubborn = Plain(UIID::SALE_OFF);
    stubborn->IsAvoidBackKey = true;
    Gui().ShowUIPopup(stubborn, false);
    Gui().HoldBackkey(true);
    // This handler closes the popup although it avoids the back key and a hold is in force.
    SceneObject::Create("Back")->AddComponent<BackKeyManagerMain>();
    Play("back\nwait 0.1");
    EXPECT_FALSE(Gui().GetCurrentPopup());
    Play("back\nuntil screen QuitGame 1");
}

TEST_F(Screens, AScreenShownAgainComesOnTopEvenWhileItFadesOut) {
    const auto lower = Plain(UIID::START_GAME);
    const auto upper = Plain(UIID::SALE_OFF);
    Gui().ShowUIPopup(lower, false);
    Gui().ShowUIPopup(upper, false);
    // Moves the screen to the front of the drawing order but not of the stack, so the other one is
    // still the current popup.
    Gui().ShowUIPopup(lower, false);
    EXPECT_GT(lower->Self().SiblingIndex(), upper->Self().SiblingIndex()) << "drawn over the other";
    EXPECT_THAT(Gui().m_CurrentOpenedPopup, testing::ElementsAre(lower, upper)) << "the stack keeps its order";
    EXPECT_EQ(Gui().GetCurrentPopup(), upper);

    // The message fades out through its animation, and a switch brings it back before the fade has ended.
    const Ref<UICanvas> message = Gui().GetMessagePopup();
    ShowMessage();
    message->OnClose();
    // Two frames into the fade, the message is shown again. The end of the old fade must not hide
    // it, which the full second of waiting would reveal.
    Step(2);
    Gui().SwitchPopup(message, upper, true);
    Wait(1);
    EXPECT_TRUE(message->Self().IsActive());
}

TEST_F(Screens, ASceneChangeLetsGoOfTheBackKey) {
    Gui().HoldBackkey(true);
    GameManager::Instance()->ChangeScene("StartMenu");
    Play("until scene StartMenu\nwait 0.5");
    EXPECT_FALSE(Gui().IsBackKeyHeld());
}

TEST_F(Screens, WithNoPopupOpenTheMainButtonsShow) {
    Gui().ShowPanelMainButtons(false);
    // Has to undo the hiding above, since no popup is open to justify it.
    Gui().UpdateUIMainFunctionIngame();
    EXPECT_TRUE(Gui().m_PanelMainButton->IsActive());
}

}  // namespace
}  // namespace q7
