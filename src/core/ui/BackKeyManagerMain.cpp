/*
 * On a back press, offers to quit if no popup is open, passes OnBack to a top popup that is one of
 * the main screens, and calls OnClose on another one.
 */
#include "core/ui/BackKeyManagerMain.h"

#include "core/ui/GUIManager.h"
#include "engine/platform/Input.h"

namespace q7 {

void BackKeyManagerMain::OnFrame() {
    constexpr std::array kMainScreens{UIID::UPGRADE, UIID::UPGRADE_SKILL, UIID::InApp, UIID::CARD, UIID::DAILY_QUEST};
    if (!Input::KeyPressed(Key::Back)) return;
    GUIManager& gui = *GUIManager::Instance();
    const Ref<UICanvas> top = gui.GetCurrentPopup();
    if (!top) {
        gui.ShowUIPopup(gui.GetUICanvasByID(UIID::QuitGame), false);
    } else if (std::ranges::count(kMainScreens, top->ID()) > 0) {
        top->OnBack();
    } else {
        top->OnClose();
    }
}

}  // namespace q7
