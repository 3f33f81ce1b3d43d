/*
 * Looks up the current sale, lays out its picture, amount and prices, and starts the purchase.
 * LoadPack runs before the popup is shown and again on UpdateOfferPack; it sets pSale, on which
 * OnBuy relies. The catalogue supplies prices and amounts, while kSaleLooks supplies how the
 * picture is placed.
 */
#include "services/offers/PopupSpecialOffer.h"

#include "core/framework/EventManager.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Widgets.h"
#include "services/offers/OfferPhase.h"

namespace q7 {
namespace {

struct SaleLook {
    int saleID;
    // Index into SpritesItemSale, which has six entries, so 0 to 5.
    size_t picture;
    Vec2 position;
    float scale;
    bool sellsGems;
};
constexpr std::array<SaleLook, 7> kSaleLooks{{
    {8, 0, {0, 14}, 1.5f, true},
    {7, 1, {0, 35}, 1.5f, true},
    {6, 2, {0, 35}, 1.5f, true},
    {16, 3, {0, 53}, 1.8f, false},
    {13, 4, {0, 42}, 1, false},
    {15, 4, {0, 42}, 1, false},
    {17, 5, {12, 55}, 1.5f, false},
}};

}  // namespace

void UISpecialOfferSale::Describe(Fields& fields) {
    fields("m_ImagePack", m_ImagePack);
    fields("m_TextPercent", m_TextPercent);
    fields("m_TextNewPrice", m_TextNewPrice);
    fields("m_TextOldPrice", m_TextOldPrice);
    fields("m_TextAmount", m_TextAmount);
    fields("m_TextVipPoint", m_TextVipPoint);
}

void PopupSpecialOffer::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("txtCooldown", txtCooldown);
    fields("SpritesItemSale", SpritesItemSale);
    fields("m_ButtonBuy", m_ButtonBuy);
    fields("m_ButtonClose", m_ButtonClose);
    fields("m_SaleOffGroup", m_SaleOffGroup);
}

void PopupSpecialOffer::OnCreate() {
    UICanvas::OnCreate();
    EventManager::StartListening("UpdateOfferPack", {this, &PopupSpecialOffer::LoadPack});
}

void PopupSpecialOffer::OnFirstFrame() {
    AddPressEvent(m_ButtonBuy, {this, &PopupSpecialOffer::OnBuy}, {.seconds = 0.1f});
    AddPressEvent(m_ButtonClose, {this, &PopupSpecialOffer::OnClose}, {.seconds = 0.1f});
}

void PopupSpecialOffer::OnFrame() {
    txtCooldown->SetText(Profile().GetSaleCooldownTime());
}

void PopupSpecialOffer::LoadPack() {
    const int saleID = Profile().GetSaleIdCurrent();
    pSale = saleID == kDoubleGemSale ? nullptr : Catalogue().GetIAPPackageSaleByID(saleID);
    if (pSale) {
        LoadPackToView(*pSale);
    } else if (Self().IsActive()) {
        // Only an open popup is closed, as LoadPack also runs while it is hidden.
        OnClose();
    }
}

void PopupSpecialOffer::LoadPackToView(const IAPPackage& sale) {
    const auto* const look = std::ranges::find(kSaleLooks, sale.packID, &SaleLook::saleID);
    UISpecialOfferSale& view = *m_SaleOffGroup;
    view.SetActive(sale.saleType == SALE_TYPE::SALE && look != kSaleLooks.end());
    // A sale without a row in kSaleLooks ends here, before look is dereferenced at the end of the
    // table.
    if (!view.Self().IsActiveSelf()) return;

    view.m_ImagePack->sprite = SpritesItemSale[look->picture];
    // The native size is that of the sprite just set, so the sprite has to come first; the scale
    // then multiplies it.
    view.m_ImagePack->SetNativeSize();
    view.m_ImagePack->Self().Rect().SetAnchoredPosition(look->position);
    view.m_ImagePack->Self().SetLocalScale(Vec3(look->scale));

    // The old price is that of the regular pack with the same packID, or empty if there is none.
    // The percentage comes from the sale's own data and is not worked out from the two prices.
    const IAPPackage* normal = Catalogue().GetIAPPackByID(sale.packID);
    view.m_TextOldPrice->SetText(normal ? normal->GetCurrentPrice() : "");
    view.m_TextNewPrice->SetText(sale.GetCurrentPrice());
    view.m_TextPercent->SetText(fmt::format("{}%", sale.salePercent));
    view.m_TextVipPoint->SetText(fmt::format("+ {} {}", sale.vipPoint, GameText(203)));
    // Sale 8 with 500 gems reads "+ 500 GEM". Sale 16 shows the amount of its first item pack
    // alone, so such a sale needs at least one.
    view.m_TextAmount->SetText(look->sellsGems ? fmt::format("+ {} GEM", sale.GetGemEarn())
                                               : fmt::format("+ {}", sale.GetItemPacks().at(0).GetAmount()));
}

void PopupSpecialOffer::OnBuy() {
    if (pSale) ProfileManager::Instance()->BuyIAPItem(pSale->productID);
}

}  // namespace q7
