/// Takes a screen's payments, or tells the player what is missing. A refusal charges nothing.
#pragma once

#include "core/ui/UIID.h"
#include "data/Economy.h"

namespace q7 {

class Checkout {
public:
    /// The message about missing money leads to the shop, and from there back to `screen`.
    Checkout(UIID screen, CONSUME_CHANNEL channel) : m_Screen(screen), m_Channel(channel) {}

    [[nodiscard]] bool PayGold(int price, int requiredStars) const;
    /// Gems never ask for stars.
    [[nodiscard]] bool PayGems(int price) const;

private:
    void ShowMissingStars(int requiredStars) const;
    void ShowMissingMoney(CURRENCY_UNIT currency) const;

    UIID m_Screen;
    CONSUME_CHANNEL m_Channel;
};

}  // namespace q7
