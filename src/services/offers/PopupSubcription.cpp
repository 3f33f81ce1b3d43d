/*
 * Shows a premium subscription, buys it, and leads on to PopupDailyBenefit after a success. Setup
 * chooses the package, OnBuy starts the purchase, and the result arrives through events that other
 * purchases raise as well. isBuying ties the two ends together: it is set when a purchase starts
 * here and cleared on failure or closing.
 */
#include "services/offers/PopupSubcription.h"

#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/offers/PopupDailyBenefit.h"

namespace q7 {

void PopupSubcription::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonBuy", m_ButtonBuy);
    fields("m_ImagePremium", m_ImagePremium);
    fields("m_TextTitle", m_TextTitle);
    fields("m_TextOneTimeGem", m_TextOneTimeGem);
    fields("m_TextDailyGem", m_TextDailyGem);
    fields("m_TextTotalGem", m_TextTotalGem);
    fields("m_TextPrice", m_TextPrice);
    fields("m_LoadingEffect", m_LoadingEffect);
    fields("m_PremiumSprites", m_PremiumSprites);
}

void PopupSubcription::OnCreate() {
    UICanvas::OnCreate();
    EventManager::StartListening("TurnOnLoading", {this, [this] { SetWaiting(true); }});
    EventManager::StartListening("TurnOffLoading", {this, [this] { SetWaiting(false); }});
    EventManager::StartListening("BuyIAPSuccess", {this, &PopupSubcription::OnBuyIAPSuccess});
    EventManager::StartListening("BuyIAPFail", {this, &PopupSubcription::OnBuyIAPFail});
    GUIManager::Instance()->AddClickEvent(m_ButtonBuy, {this, &PopupSubcription::OnBuy});
}

void PopupSubcription::Setup(SUBSCRIPTION_TYPE type) {
    m_LoadingEffect->SetActive(false);
    // The number of the type is the index, so m_PremiumSprites must follow the order of the enum.
    m_ImagePremium->sprite = m_PremiumSprites[static_cast<size_t>(type)];
    if (type == SUBSCRIPTION_TYPE::PREMIUM_30_DAYS) {
        m_IAPPackage = nullptr;
        m_TextTitle->SetText(FormatGameText(270, {30}));
        return;
    }
    // This product has to be in the catalogue, as the lines below use the package directly.
    m_IAPPackage = Catalogue().GetIAPPackageByProductID(ProductID("premium1"));
    m_TextTitle->SetText(FormatGameText(270, {m_IAPPackage->subsTime}));
    m_TextPrice->SetText(m_IAPPackage->GetCurrentPrice());
    m_TextOneTimeGem->SetNumber(m_IAPPackage->GetOnetimeSubGift().GetAmount());
    m_TextDailyGem->SetNumber(m_IAPPackage->GetDailySubRewards().GetAmount());
    m_TextTotalGem->SetNumber(m_IAPPackage->GetTotalEarn());
}

void PopupSubcription::SetWaiting(bool waiting) {
    m_LoadingEffect->SetActive(waiting);
    IsAvoidBackKey = waiting;
}

void PopupSubcription::OnBuy() {
    // Setup leaves this null for the 30-day type, for which it loads no package.
    if (!m_IAPPackage) return;
    // Set before the purchase is requested, so that a result raised during the call already counts
    // as this popup's own.
    isBuying = true;
    SetWaiting(true);
    ProfileManager::Instance()->BuyIAPItem(m_IAPPackage->productID);
}

void PopupSubcription::OnBuyIAPSuccess() {
    if (!isBuying) return;
    // Closing clears isBuying, so a further success event does not open the benefit popup a second
    // time.
    OnClose();
    const auto benefit = GUIManager::Instance()->GetUICanvasByID<PopupDailyBenefit>(UIID::DAILY_BENEFIT);
    benefit->Setup({benefit, &PopupDailyBenefit::OpenReselect});
    GUIManager::Instance()->ShowUIPopup(benefit, false);
}

void PopupSubcription::OnBuyIAPFail() {
    isBuying = false;
    IsAvoidBackKey = false;
}

void PopupSubcription::OnClose() {
    UICanvas::OnClose();
    isBuying = false;
}

}  // namespace q7
