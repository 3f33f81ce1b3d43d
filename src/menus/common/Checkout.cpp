/*
 * Checks a price against the player's profile, and either charges it or shows a message and
 * charges nothing. A result of true means that the money is already gone, so the caller must hand
 * over the goods and not charge again; after false the player has already been told why.
 */
#include "menus/common/Checkout.h"

#include "core/flow/GameManager.h"
#include "core/ui/PopupMessage.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/Strings.h"
#include "menus/common/MenuTools.h"

namespace q7 {

// Stars are checked first, so a player who lacks both stars and gold hears only about the stars.
// The charge comes after both checks.
bool Checkout::PayGold(int price, int requiredStars) const {
    if (!Profile().IsEnoughStar(requiredStars)) {
        ShowMissingStars(requiredStars);
        return false;
    }
    if (!Profile().IsEnoughGold(price)) {
        ShowMissingMoney(CURRENCY_UNIT::GOLD);
        return false;
    }
    ProfileManager::Instance()->ConsumeGold(price, m_Channel);
    return true;
}

bool Checkout::PayGems(int price) const {
    if (!Profile().IsEnoughDiamond(price)) {
        ShowMissingMoney(CURRENCY_UNIT::GEM);
        return false;
    }
    ProfileManager::Instance()->ConsumeGem(price, m_Channel);
    return true;
}

void Checkout::ShowMissingStars(int requiredStars) const {
    // The upgrade shop writes everything in capitals.
    const auto styled = [this](const std::string& text) { return m_Screen == UIID::UPGRADE ? ToUpper(text) : text; };
    const Ref<PopupMessage> popup = Gui().GetMessagePopup();
    popup->SetupOKState(styled(GameText(MenuText::kNotice)),
                        styled(FormatGameText(MenuText::kStarsNeeded, {requiredStars})));
    popup->SetTextState(PopupMessage::kRedText);
    popup->SetImage(GameManager::Instance()->m_StarIcon);
    Gui().ShowUIPopup(popup, false);
}

// Any currency other than GOLD gets the gem message, so a third one would need its own branch. The
// popup on top stays open underneath.
void Checkout::ShowMissingMoney(CURRENCY_UNIT currency) const {
    const Ref<PopupMessage> popup = Gui().GetMessagePopup();
    popup->SetUICanvas(FindScreen(m_Screen));
    if (currency == CURRENCY_UNIT::GOLD) {
        popup->SetupStateErrorMoney();
    } else {
        popup->SetupStateErrorGem();
    }
    Gui().ShowUIPopup(popup, false);
}

}  // namespace q7
