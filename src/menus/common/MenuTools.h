/// What the menus' source files keep asking of the screen framework.
#pragma once

#include <string>
#include <vector>

#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "core/ui/UICanvas.h"
#include "data/GameText.h"
#include "engine/animation/Ease.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/common/MenuKeys.h"

namespace q7 {

inline GUIManager& Gui() {
    return *GUIManager::Instance();
}

template <class T = UICanvas>
Ref<T> FindScreen(UIID id) {
    return Gui().GetUICanvasByID<T>(id);
}

/// Sets a popup up and shows it in place of the one on top.
template <class T, class... Args>
void OpenPopup(UIID id, const Args&... setup) {
    const Ref<T> popup = FindScreen<T>(id);
    if (!popup) return;
    popup->Setup(setup...);
    Gui().ShowUIPopup(popup, true);
}

/// Binds a button, with the usual click and squeeze.
inline void OnPress(Ref<Button> button, Callback action) {
    Gui().AddClickEvent(button, std::move(action), false);
}

/// Shrinks a widget for `seconds`, then runs the action while it grows back.
void Squeeze(ObjectArg widget, float seconds, Callback action, Ease ease = Ease::OutQuad);

/// Skips what the template leaves out.
inline void SetShown(ObjectArg object, bool shown) {
    if (object.Object()) object.Object()->SetActive(shown);
}

/// Shows the first `count` objects and hides the others.
void ShowFirst(const std::vector<Ref<SceneObject>>& objects, int count);
void SetInteractable(std::initializer_list<Ref<Button>> buttons, bool interactable);
void SetNativeSprite(Ref<Image> image, Sprite sprite);

/// The sprite at an index, or none.
template <class Sprites>
Sprite SpriteAt(const Sprites& sprites, int index) {
    return index >= 0 && index < std::ssize(sprites) ? sprites[static_cast<size_t>(index)] : Sprite();
}

bool IsInMainMenu();
/// A one-button message with the error icon.
void ShowRefusal(const std::string& title, const std::string& message, bool closePrevious);
/// "Requires 12 stars".
std::string StarRequirement(int stars);
/// The calendar lets the player claim only on a new day.
void ShowDailyGift(bool isNewDay);
/// Judged by the network time as last fetched; also asks for a fresher one.
bool HasNewDayBegun();
void PlayClick();

}  // namespace q7
