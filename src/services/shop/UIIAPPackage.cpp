/*
 * Fills a shop card from a package: SetView writes the texts, finds the pack's picture by product
 * id and builds the item cells, while UpdateTextCoolDown separately switches the card between open
 * and closed. The pictures come from lists of ids and sprites, and an id that is not listed gives
 * an empty sprite, not an error. A press on the buy button ends in the callback stored by
 * SetOpenCallback.
 */
#include "services/shop/UIIAPPackage.h"

#include "core/flow/GameManager.h"
#include "data/catalogue/GameData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rewards/UIItemPack.h"
#include "services/Widgets.h"

namespace q7 {
namespace {

constexpr Color kClosedOffer = Color::Hex(0xff7a6a);

// The first match wins, so a second entry with the same id is never used.
Sprite PartSpriteOf(const std::vector<PartItemInfo>& parts, int id) {
    const auto part = std::ranges::find(parts, id, &PartItemInfo::id);
    return part == parts.end() ? Sprite() : part->sprite;
}

}  // namespace

void PackInfo::Describe(Fields& fields) {
    fields("androidProductID", androidProductID);
    fields("sprite", sprite);
}

void PartItemInfo::Describe(Fields& fields) {
    fields("id", id);
    fields("sprite", sprite);
}

void UIIAPPackage::Describe(Fields& fields) {
    fields("_txtTitle", _txtTitle);
    fields("_txtDes", _txtDes);
    fields("_txtVipPoint", _txtVipPoint);
    fields("_txtCoolDown", _txtCoolDown);
    fields("_saleView", _saleView);
    fields("_btBuy", _btBuy);
    fields("m_PackImage", m_PackImage);
    fields("m_RemoveAdsImage", m_RemoveAdsImage);
    fields("m_PackContent", m_PackContent);
    fields("m_ItemPrefab", m_ItemPrefab);
    fields("m_PackInfo", m_PackInfo);
    fields("m_MainPartSprites", m_MainPartSprites);
    fields("m_SubPartSprites", m_SubPartSprites);
    fields("m_CorePartSprites", m_CorePartSprites);
}

void UIIAPPackage::OnFirstFrame() {
    AddPressEvent(_btBuy, {this, &UIIAPPackage::OnIAP}, {.clicks = false});
}

void UIIAPPackage::SetView(const IAPPackage& pack, bool hasCountdown) {
    _txtTitle->SetText(ToUpper(pack.GetTitle()));
    _txtDes->SetText(ToUpper(pack.GetDescription()));
    _txtVipPoint->SetText(VipLabel(pack.vipPoint));
    // Only the visibility is decided here. The text and its colour come from UpdateTextCoolDown.
    _txtCoolDown->SetActive(hasCountdown);
    _saleView->SetActive(pack.salePercent != 0);
    ChildLabel(_saleView, 0).SetText(SaleLabel(pack.salePercent));
    // Without a match the image is emptied, so a card that is filled again cannot keep the
    // previous pack's picture.
    const auto info = std::ranges::find(m_PackInfo, pack.productID, &PackInfo::androidProductID);
    m_PackImage->sprite = info == m_PackInfo.end() ? Sprite() : info->sprite;

    // The loop below can only switch this on, so it has to start hidden. The old cells must go
    // too, or a second call would add to them.
    m_RemoveAdsImage->SetActive(false);
    DestroyChildren(m_PackContent);
    for (const ItemPackage& item : pack.GetItemPacks()) {
        // This item gets a picture of its own instead of a cell: a pack of REMOVE_ADS and two
        // other items shows that picture and two cells.
        if (item.item == Item::REMOVE_ADS) {
            m_RemoveAdsImage->SetActive(true);
        } else {
            const auto cell = m_ItemPrefab.Instantiate<UIItemPack>(m_PackContent);
            cell->Setup(SpriteOf(item), AmountLabel(item), Catalogue().GetItemColor(item.item));
        }
    }
}

// For ship parts and cores, item.item names only the kind and id2 picks the one within it. The
// rest are found by item.item alone.
Sprite UIIAPPackage::SpriteOf(const ItemPackage& item) const {
    switch (item.item) {
        case Item::MAIN_PART: return PartSpriteOf(m_MainPartSprites, item.id2);
        case Item::SUB_PART: return PartSpriteOf(m_SubPartSprites, item.id2);
        case Item::CORE_PART: return PartSpriteOf(m_CorePartSprites, item.id2);
        default: return GameManager::Instance()->GetItemSpriteByID(item.item);
    }
}

void UIIAPPackage::UpdateTextCoolDown(std::string_view text, bool isOpen) {
    _txtCoolDown->SetText(ToUpper(text));
    _txtCoolDown->color = isOpen ? kWhite : kClosedOffer;
    _btBuy->SetActive(isOpen);
}

}  // namespace q7
