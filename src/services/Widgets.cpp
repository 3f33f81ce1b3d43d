#include "services/Widgets.h"

#include "core/audio/SoundManager.h"
#include "data/GameText.h"
#include "data/ItemPackage.h"
#include "engine/animation/Tween.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace q7 {

void AddPressEvent(Ref<Button> button, Callback action, PressStyle style) {
    const auto release = [=] { Tween::Scale(button, kOne, style.seconds).OnComplete(action); };
    const auto squeeze = [=] {
        if (style.clicks) SoundManager::Instance()->PlayButtonClick();
        // A second press takes the place of one that has not acted yet, so a double tap buys once.
        Tween::KillAll(button);
        Tween::Scale(button, {0.9f, 0.9f, 1}, style.seconds).OnComplete({button, release});
    };
    button->clicked.Add({button, squeeze});
}

Text& ChildLabel(ObjectArg parent, int index) {
    return *parent.Object()->Child(index)->GetComponent<Text>();
}

void DestroyChildren(ObjectArg parent) {
    for (const Ref<SceneObject>& child : parent.Object()->Children()) {
        child->SetActive(false);  // Or a layout would keep its place until the frame ends.
        Destroy(child);
    }
}

std::string AmountLabel(const ItemPackage& item) {
    if (item.item == Item::REMOVE_ADS) return GameText(124);
    return item.item == Item::PERMANENT_RESELECT ? "" : fmt::format("+{}", item.GetAmount());
}

std::string SaleLabel(int percent) {
    return fmt::format("-{}%", percent);
}

std::string VipLabel(int points) {
    return fmt::format("+{} {}", points, ToUpper(GameText(203)));
}

}  // namespace q7
