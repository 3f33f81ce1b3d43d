/*
 * Helpers that the battle popups share, which put together texts from the game's text table and
 * open common screens through Gui().
 */
#include "battle/popups/PopupTools.h"

#include "engine/base/Strings.h"
#include "menus/main/UIMainControlButton.h"

namespace q7 {

// Does nothing without a navigation bar; a bar that exists must hold a UIMainControlButton.
void OpenUpgradeTab() {
    const Ref<SceneObject> bar = Gui().m_PanelMainButton;
    if (bar) bar->GetComponentInChildren<UIMainControlButton>(true)->OnSelectUpgrade(1);
}

std::string LevelTitle(int level) {
    return ToUpper(fmt::format("{} {}", GameText(MenuText::kLevel), level));
}

// The message popup is set up completely, picture and colour included, before it is shown.
void ShowReceivedMessage(int amount, int unitTextID, const Sprite& picture, Callback closed) {
    const Ref<PopupMessage> message = Gui().GetMessagePopup();
    const std::string text = fmt::format("{} {} {}", GameText(MenuText::kYouReceived), amount, GameText(unitTextID));
    message->SetupOKState(GameText(MenuText::kReward), text, std::move(closed));
    message->SetImage(picture);
    message->SetTextState(PopupMessage::kGoldText);
    Gui().ShowUIPopup(message, false);
}

}  // namespace q7
