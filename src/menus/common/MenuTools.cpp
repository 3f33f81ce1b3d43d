/*
 * Gathers small helpers that the menu screens share: widget effects, switching objects and
 * buttons, messages and the daily gift. They keep no state here, but read it from the managers
 * when called.
 */
#include "menus/common/MenuTools.h"

#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/ui/PopupMessage.h"
#include "data/profile/ProfileManager.h"
#include "engine/animation/Tween.h"
#include "progression/rewards/PopupDailyGift.h"

namespace q7 {

// With 0.1 seconds the action runs at 0.1 and the widget is back at 0.2. It grows to kOne whatever
// its scale was before, so this suits widgets that rest at that scale.
void Squeeze(ObjectArg widget, float seconds, Callback action, Ease ease) {
    const Ref<SceneObject> object = widget.Object();
    Tween::Scale(object, {0.9f, 0.9f, 1}, seconds).WithEase(ease).OnComplete({object, [=] {
                                                                                  Tween::Scale(object, kOne, seconds)
                                                                                      .WithEase(ease);
                                                                                  action();
                                                                              }});
}

// With a count of 2 the tests are 2 > 0, 1 > 0, 0 > 0, so the third object is hidden. A count of
// zero or less hides all; every entry must be set.
void ShowFirst(const std::vector<Ref<SceneObject>>& objects, int count) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(count-- > 0);
}

void SetInteractable(std::initializer_list<Ref<Button>> buttons, bool interactable) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->interactable = interactable;
    }
}

void SetNativeSprite(Ref<Image> image, Sprite sprite) {
    image->sprite = std::move(sprite);
    // Tests the image's sprite because the parameter has been moved from. Without a sprite the
    // image keeps its size.
    if (image->sprite) image->SetNativeSize();
}

bool IsInMainMenu() {
    return GameManager::Instance()->GetScenename().find("MainMenu") != std::string::npos;
}

void ShowRefusal(const std::string& title, const std::string& message, bool closePrevious) {
    const Ref<PopupMessage> popup = Gui().GetMessagePopup();
    popup->SetupOKState(title, message);
    popup->SetTextState(PopupMessage::kWhiteText);
    popup->SetImage(GameManager::Instance()->m_ErrorIcon);
    Gui().ShowUIPopup(popup, closePrevious);
}

std::string StarRequirement(int stars) {
    return fmt::format("{} {} {}", GameText(MenuText::kRequires), stars, GameText(MenuText::kStars));
}

// Only a new day hands the popup the subscription check; on other openings it gets an empty
// callback.
void ShowDailyGift(bool isNewDay) {
    const Callback paySubscriber{ProfileManager::Instance(), &ProfileManager::CheckingSubscriptionNewDay};
    OpenPopup<PopupDailyGift>(UIID::DAILY_GIFT, isNewDay, isNewDay ? paySubscriber : Callback());
}

bool HasNewDayBegun() {
    const Ref<GameManager> game = GameManager::Instance();
    // Copied before the reload, so the answer rests on the earlier time whether or not the reload
    // changes dCurrent at once.
    const DateTime today = game->dCurrent;
    game->LoadTimeCurrent();
    return Profile().IsLoginInNewDay(today);
}

void PlayClick() {
    SoundManager::Instance()->PlayButtonClick();
}

}  // namespace q7
