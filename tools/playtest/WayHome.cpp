/// Finding the way back to the main menu as a lost player would: by touch and the back key, from whatever is showing.
#include "core/flow/GameManager.h"
#include "core/ui/GUIManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Playtest.h"

namespace q7 {
namespace {

/// The names of buttons that lead towards the menu, the most direct first.
constexpr std::array kExits{"Home", "Quit", "Cancel", "Claim", "Close", "Next", "Pause"};

bool IsHome() {
    const Ref<GUIManager> gui = GUIManager::Instance();
    return Scenes::ActiveName() == "MainMenu" && !GameManager::Instance()->IsChangingScene() &&
           !gui->GetCurrentPopup() && !gui->IsBackKeyHeld();
}

}  // namespace

std::vector<Playtest::Touchable> Playtest::Touchables() {
    std::vector<Touchable> all;
    for (const Ref<Selectable>& widget : Scenes::FindComponents<Selectable>()) {
        const Vec2 point = Camera::WorldToScreen({widget->Self().Rect().WorldBounds().Center(), 0});
        if (!widget->CanBePressed() || !Bounds{Vec2(0), kCanvasSize}.Contains(point)) continue;
        const Ref<SceneObject> top = Pointer::ObjectAt(point);
        if (top && top->IsWithin(widget->Self())) all.push_back({widget->Self().Name(), point});
    }
    return all;
}

bool Playtest::FindWayHome() {
    constexpr int kMaxTries = 150;
    for (int tries = 0; tries < kMaxTries && !IsHome(); ++tries, Wait(1)) {
        std::vector<Touchable> buttons = Touchables();
        const auto exit =
            std::find_first_of(kExits.begin(), kExits.end(), buttons.begin(), buttons.end(),
                               [](const char* name, const Touchable& button) { return button.name == name; });
        // Every few tries something else is tried, which is how a tutorial is got through.
        if (IsAskingToQuit() || tries % 5 == 3) {
            PressBack();
        } else if (exit != kExits.end() && tries % 5 != 4) {
            std::erase_if(buttons, [&](const Touchable& button) { return button.name != *exit; });
            TapAt(buttons.front().point);
        } else {
            TapAt(buttons.empty() ? kCanvasSize * 0.5f : buttons[m_Monkey() % buttons.size()].point);
        }
    }
    return IsHome();
}

}  // namespace q7
