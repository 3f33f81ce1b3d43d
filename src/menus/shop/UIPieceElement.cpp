/*
 * Shows one offer and passes its purchase to the profile manager. The view keeps a slot number and
 * looks the offer up each time it is needed. Setup draws it, and after "UpdateShopInfo"
 * OnBuySuccess marks it as sold if it has been bought.
 */
#include "menus/shop/UIPieceElement.h"

#include "core/flow/GameManager.h"
#include "data/profile/ProfileManager.h"
#include "menus/common/MenuTools.h"

namespace q7 {

void UIPieceElement::Describe(Fields& fields) {
    fields("m_ImgIcon", m_ImgIcon);
    fields("m_ImgCurrency", m_ImgCurrency);
    fields("m_TxtAmount", m_TxtAmount);
    fields("m_TxtPrice", m_TxtPrice);
    fields("m_BtBuy", m_BtBuy);
    fields("m_SpriteBtBuy", m_SpriteBtBuy);
    fields("m_SpriteCurrency", m_SpriteCurrency);
}

void UIPieceElement::OnFirstFrame() {
    OnPress(m_BtBuy, {this, &UIPieceElement::OnBuy});
    EventManager::StartListening("UpdateShopInfo", {this, &UIPieceElement::OnBuySuccess});
}

void UIPieceElement::Setup(size_t slot) {
    m_Slot = slot;
    const DevicePiecePackage* offer = Offer();
    SetActive(offer != nullptr);
    if (!offer) return;

    SetNativeSprite(m_ImgIcon, GameManager::Instance()->GetPieceSprite(offer->id, offer->partType));
    m_TxtAmount->SetText(fmt::format("+{}", offer->amount));
    m_TxtPrice->SetNumber(offer->price);
    // One index serves both sprite arrays: 0 for gems, 1 for any other currency.
    const size_t look = offer->currency == CURRENCY_UNIT::GEM ? 0 : 1;
    m_BtBuy->GetComponent<Image>()->sprite = m_SpriteBtBuy[look];
    // Needed when the slot is reused, since a sold offer leaves the button disabled.
    m_BtBuy->interactable = true;
    m_ImgCurrency->sprite = m_SpriteCurrency[look];
    // Has to come last: for an offer already bought it replaces the amount, button sprite and
    // state set above.
    OnBuySuccess();
}

void UIPieceElement::OnBuy() {
    DevicePiecePackage* offer = Offer();
    if (offer && !offer->isBought) ProfileManager::Instance()->BuyDevicePiecePack(*offer);
}

// The pointer leads into the manager's vector and may dangle once that changes, so callers use it
// at once and do not store it.
DevicePiecePackage* UIPieceElement::Offer() const {
    std::vector<DevicePiecePackage>& offers = ProfileManager::Instance()->GetSellingDevicePiecePack();
    return m_Slot < offers.size() ? &offers[m_Slot] : nullptr;
}

void UIPieceElement::OnBuySuccess() {
    const DevicePiecePackage* offer = Offer();
    // The event also follows rank-ups, so it does not mean that this offer was bought.
    if (!offer || !offer->isBought) return;
    m_BtBuy->GetComponent<Image>()->sprite = m_SpriteBtBuy[2];
    m_BtBuy->interactable = false;
    m_TxtAmount->SetText(GameText(MenuText::kSoldOut));
}

}  // namespace q7
