/*
 * Works out what a product costs right now and lets each row show and sell it. ShopOffer::For
 * picks the pack and its prices, and PurchaseRow::ShowOffer puts them on the row and keeps the
 * product ID for the buy button. Rows for real money end in the profile manager's purchase call,
 * directly or through the shop popup, while IAPExchange passes its gem price and gold to the shop.
 * A row must get its view before its button has anything to sell, unless its template supplies the
 * product ID.
 */
#include "services/shop/ShopRows.h"

#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Widgets.h"
#include "services/shop/PopupInAppManager.h"
#include "services/shop/PopupRewards.h"

namespace q7 {

// A running sale needs permission from the caller, a pack that isn't doubled, and the profile's
// current sale ID. If the catalogue then has no sale version, the pack's own offer is used.
ShopOffer ShopOffer::For(const IAPPackage& pack, bool allowSale) {
    const bool isRunning = allowSale && !pack.isDouble && pack.packID == Profile().GetSaleIdCurrent();
    if (const IAPPackage* sale = isRunning ? Catalogue().GetIAPPackageSaleByID(pack.packID) : nullptr) {
        // The old price comes from the normal pack and the new one from the sale version. The
        // returned pack is the sale version, so the row buys that product's ID.
        return {sale, pack.GetCurrentPrice(), sale->GetCurrentPrice(), true};
    }
    // Here both prices come from the same pack, and its own isSale flag decides whether the lower
    // one applies.
    return {&pack, pack.GetCurrentPrice(), pack.GetSalePrice(), allowSale && pack.isSale && !pack.isDouble};
}

void PurchaseRow::Describe(Fields& fields) {
    // Being a field, the ID can come from the template, so BuyThroughShop works even without
    // ShowOffer. ShowOffer overwrites it.
    fields("_ID", _ID);
    fields("_btBuy", _btBuy);
    fields("_txtTitle", _txtTitle);
    fields("_saleView", _saleView);
    fields("_txtVipPoint", _txtVipPoint);
}

void PurchaseRow::ShowOffer(const ShopOffer& offer) {
    _ID = offer.pack->productID;
    _txtTitle->SetText(ToUpper(offer.pack->GetTitle()));
    if (_txtVipPoint) _txtVipPoint->SetText(VipLabel(offer.pack->vipPoint));

    // On sale, child 0 has the sale price and child 1 the normal one. Otherwise child 0 has the
    // normal price and child 1 is hidden.
    ChildLabel(_btBuy, 0).SetText(ToUpper(offer.isSale ? offer.salePrice : offer.price));
    ChildLabel(_btBuy, 1).SetText(ToUpper(offer.price));
    ChildLabel(_btBuy, 1).SetActive(offer.isSale);
    ChildLabel(_saleView, 0).SetText(SaleLabel(offer.pack->salePercent));
    _saleView->SetActive(offer.isSale);
}

void PurchaseRow::BuyThroughShop() {
    GUIManager::Instance()->GetIAPPopup()->OnInAPP(_ID, true);
}

void IAPDesposit::Describe(Fields& fields) {
    PurchaseRow::Describe(fields);
    fields("_Icon", _Icon);
    fields("_txtValueEarn", _txtValueEarn);
    fields("_txtOldGemForDouble", _txtOldGemForDouble);
    fields("_X2", _X2);
}

void IAPDesposit::OnFirstFrame() {
    EventManager::StartListening("BuyIAPSuccessPack", {this, &IAPDesposit::OnBuySuccessCallback});
    EventManager::StartListening("BuyIAPFail", {this, &IAPDesposit::OnBuyFailCallback});
    AddPressEvent(_btBuy, {this, &IAPDesposit::OnIAP});
}

void IAPDesposit::SetIcon(const Sprite& sprite) {
    _Icon->sprite = sprite;
    _Icon->SetNativeSize();
}

void IAPDesposit::SetView(const ShopOffer& offer) {
    ShowOffer(offer);
    const int gems = offer.pack->GetGemEarn();
    const bool isDouble = offer.pack->isDouble;
    // A doubled pack of 80 gems shows "+160" with 80 as the old amount. The total is kept for the
    // rewards popup; the row itself doesn't add gems to the profile.
    _GemEarn = isDouble ? gems * 2 : gems;
    _txtValueEarn->SetText(fmt::format("+{}", _GemEarn));
    _txtOldGemForDouble->SetNumber(gems);
    _txtOldGemForDouble->SetActive(isDouble);
    _X2->SetActive(isDouble);
}

void IAPDesposit::OnIAP() {
    // Set before the purchase starts, so that an immediate answer finds it.
    _isBuying = true;
    BuyThroughShop();
}

// All gem rows hear this event, and the flag picks the one that was pressed. Being disabled also
// clears it, so a row hidden in the meantime shows no reward.
void IAPDesposit::OnBuySuccessCallback() {
    if (!std::exchange(_isBuying, false)) return;
    const auto rewards = GUIManager::Instance()->GetUICanvasByID<PopupRewards>(UIID::REWARDS);
    rewards->SetupRewardGem(_GemEarn);
    GUIManager::Instance()->ShowUIPopup(rewards, false);
}

void IAPDoubleCoin::OnFirstFrame() {
    AddPressEvent(_btBuy, {this, &IAPDoubleCoin::BuyThroughShop}, {.clicks = false});
}

void UIItemIAPPackage::Describe(Fields& fields) {
    PurchaseRow::Describe(fields);
    fields("m_ImageProduct", m_ImageProduct);
    fields("m_LabelDes", m_LabelDes);
}

void UIItemIAPPackage::OnFirstFrame() {
    AddPressEvent(_btBuy, {this, &UIItemIAPPackage::OnBuy});
}

void UIItemIAPPackage::Setup(const ShopOffer& offer, std::string_view description) {
    ShowOffer(offer);
    m_LabelDes->SetText(description);
}

void UIItemIAPPackage::SetImage(const Sprite& sprite) {
    m_ImageProduct->sprite = sprite;
}

void UIItemIAPPackage::OnBuy() {
    // Goes straight to the profile manager, so the tip that BuyThroughShop asks for doesn't
    // appear.
    ProfileManager::Instance()->BuyIAPItem(_ID);
}

void IAPExchange::Describe(Fields& fields) {
    fields("_Icon", _Icon);
    fields("_txtTitle", _txtTitle);
    fields("_txtValue", _txtValue);
    fields("_txtPrice", _txtPrice);
    fields("_btBuy", _btBuy);
}

void IAPExchange::OnFirstFrame() {
    GUIManager::Instance()->AddClickEvent(_btBuy, {this, &IAPExchange::OnExchange});
}

void IAPExchange::SetView(const Sprite& icon, std::string_view title, int gold, int gemPrice) {
    // Kept so that a click trades exactly the amounts on display.
    _GoldEarn = gold;
    _GemPrice = gemPrice;
    _Icon->sprite = icon;
    _txtTitle->SetText(title);
    _txtValue->SetText(fmt::format("+{}", gold));
    _txtPrice->SetNumber(gemPrice);
}

void IAPExchange::OnExchange() {
    // Needs the shop reference, which the shop sets when it creates the row. The gem check and the
    // payment happen there.
    _PopupInAppManager->OnExchange(_GemPrice, _GoldEarn);
}

}  // namespace q7
