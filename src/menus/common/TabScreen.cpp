/*
 * Ties a tab screen's opening and closing to the bars and popups around it.
 */
#include "menus/common/TabScreen.h"

#include "battle/hud/PanelIngame.h"
#include "engine/animation/Tween.h"
#include "menus/common/MenuTools.h"

namespace q7 {

void TabScreen::OnEnable() {
    if (IsInMainMenu()) return;
    Gui().ShowPanelMainButtons(true);
    if (const Ref<PanelIngame> hud = Gui().GetPanelIngame()) hud->m_HUDInfo->SetActive(true);
}

// Listeners are told before the screen closes. Code that calls OnClose directly skips both them
// and the update of the play scene's bar.
void TabScreen::OnBack() {
    _CloseCallback();
    OnClose();
    if (!IsInMainMenu()) Gui().UpdateUIMainFunctionIngame();
}

void TabScreen::OnClose() {
    UICanvas::OnClose();
    Gui().RemoveMainPopups();
}

void TabScreen::BindBackButton(Ref<Button> button) {
    OnPress(button, {this, &TabScreen::OnBack});
}

// Old tweens are stopped first so they cannot fight over the scale. Zero scale hides the row
// during its delay.
void TabScreen::PopIn(ObjectArg row, float delay, Ease ease) {
    Tween::KillAll(row);
    row.Object()->SetLocalScale(kZero);
    Tween::Scale(row, kOne, 0.3f).WithEase(ease).WithDelay(delay);
}

}  // namespace q7
