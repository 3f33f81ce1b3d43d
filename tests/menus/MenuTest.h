#pragma once

#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "menus/common/MenuTools.h"
#include "support/GameTest.h"

namespace q7 {

/// Works the menus by touch. Objects are named by paths under the main canvas.
class MenuTest : public GameTest {
protected:
    /// Starts on the main menu, past the tutorials.
    void EnterMenu(int levelsPassed = 0) {
        Boot();
        Play("menu");
        if (levelsPassed == 0) return;
        PassLevels(levelsPassed);
        ReloadMenu();
        CloseQuestDrawer();
    }

    /// It opens by itself when a main quest is complete.
    void CloseQuestDrawer() {
        if (IsShown("QuestDimmer")) Play("tap 1040 1400\nwait 1");
    }

    static void PassLevels(int levels) {
        for (int level = 1; level <= levels; ++level) {
            Profile().PassedLevel(level);
            Profile().SetStar(0, true, level, GameMode::NORMAL);
        }
        // Keeps the gift calendar shut.
        Profile().m_DailyGiftTime = Platform::Now();
    }

    void ReloadMenu() {
        GameManager::Instance()->OnHome();
        Wait(3);
    }

    /// Leaves time for a slide or a popup after each.
    void Tap(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) Play("tap " + path + "\nwait 1");
    }

    /// Scrolls the list until the object is in the middle of the screen, as far as the list goes.
    void ScrollTo(std::string_view path) {
        const Ref<SceneObject> object = Object(path);
        object->GetComponentInParents<ScrollView>()->content->Translate({0, -object->Position().y, 0});
        Wait(1);
    }

    void Back() { Play("back\nwait 1"); }

    static Ref<SceneObject> Object(std::string_view path) { return Gui().GetMainCanvas()->Find(path); }
    static bool IsShown(std::string_view path) { return Object(path) && Object(path)->IsActive(); }

    static std::vector<UIID> Popups() {
        std::vector<UIID> ids;
        for (const Ref<UICanvas>& popup : Gui().m_CurrentOpenedPopup) ids.push_back(popup->ID());
        return ids;
    }

    /// Whether the text is anywhere on the screen.
    static bool Says(const std::string& text) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(),
                                   [&](const Ref<Text>& label) { return label->GetText() == text; });
    }

    static void SetPurse(int gold, int gems) {
        Profile().m_Gold = gold;
        Profile().m_Diamond = gems;
    }
    static std::pair<int, int> Purse() { return {Profile().m_Gold, Profile().m_Diamond}; }
};

}  // namespace q7
