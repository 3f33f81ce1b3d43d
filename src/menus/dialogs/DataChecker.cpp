/*
 * Sets the button's state in OnEnable alone, so a balance that changes while the button is visible
 * counts only at its next showing.
 */
#include "menus/dialogs/DataChecker.h"

#include "data/profile/ProfileManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace q7 {

void DataChecker::Describe(Fields& fields) {
    fields("isGold", isGold);
    fields("amount", amount);
}

void DataChecker::OnEnable() {
    const Ref<ProfileManager> profiles = ProfileManager::Instance();
    GetComponent<Button>()->interactable = isGold ? profiles->IsEnoughGold(amount) : profiles->IsEnoughDiamond(amount);
}

}  // namespace q7
