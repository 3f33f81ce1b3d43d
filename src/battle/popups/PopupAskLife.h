#pragma once

#include "battle/popups/ScalingPopup.h"

namespace q7 {

class Text;

/// Sells five lives for gold or gems, or gives one for a video.
class PopupAskLife : public ScalingPopup {
public:
    void Describe(Fields& fields) override;

    void Setup();
    void OnUseGold();
    void OnUseGem();
    void OnWatchVideo();
    void ShowPopupNotEnoughMoney();

private:
    bool IsSelling() const;
    void Deliver();
    void OfferShop(int titleID, int messageID, Callback openShop);

    Ref<Text> m_LabelGoldPrice, m_LabelGemPrice;
    int m_GoldPrice = 0;
    int m_GemPrice = 0;
    bool m_HasSold = false;
};

}  // namespace q7
