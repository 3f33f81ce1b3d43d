/*
 * Sells the product that Setup names: the buy button starts the purchase, and the BuyIAPSuccess
 * event closes the popup.
 */
#include "services/offers/PopupSpecialPack.h"

#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace q7 {

void PopupSpecialPack::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonBuy", m_ButtonBuy);
    fields("m_PriceText", m_PriceText);
}

void PopupSpecialPack::OnCreate() {
    UICanvas::OnCreate();
    EventManager::StartListening("BuyIAPSuccess", {this, &PopupSpecialPack::OnBuySuccess});
    GUIManager::Instance()->AddClickEvent(m_ButtonBuy, {this, &PopupSpecialPack::OnBuy});
}

void PopupSpecialPack::Setup(std::string productID, std::string_view price) {
    m_ProductID = std::move(productID);
    m_PriceText->SetText(price);
}

void PopupSpecialPack::OnBuy() {
    ProfileManager::Instance()->BuyIAPItem(m_ProductID);
}

void PopupSpecialPack::OnBuySuccess() {
    // The event is heard from creation on, also while the popup is closed. It is not compared with
    // m_ProductID, so any successful purchase closes an open popup.
    if (Self().IsActive()) OnClose();
}

}  // namespace q7
