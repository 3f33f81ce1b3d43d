/*
 * Fills one popup from the catalogue's starter packs and buys the pack it shows. SelectPack finds
 * the pack's tab and hands over to SelectTab, which has SetupItems write the texts and cells, then
 * sets the buy button by what the profile lists as bought. SetupItems leaves the product ID in
 * _ID, and OnBuy sends it to the profile manager. The outcome comes back as an event, and
 * _IsBuying tells whether this popup asked for it.
 */
#include "services/offers/StarterPack.h"

#include "core/framework/EventManager.h"
#include "core/ui/GUIManager.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/rewards/UIItemPack.h"
#include "services/Widgets.h"
#include "services/offers/DailySaleMananager.h"

namespace q7 {
namespace {

constexpr Vec2 kStandAloneSize{1000, 1200};
constexpr Vec2 kTabbedSize{1000, 1365};

// Ties tab i to position i of the catalogue's list. A list shorter than the tabs makes at() throw.
const IAPPackage& PackOfTab(size_t index) {
    return *Catalogue().GetStarterPackages().at(index);
}

}  // namespace

void StarterPack::Describe(Fields& fields) {
    ShrinkingPopup::Describe(fields);
    fields("_rtBackground", _rtBackground);
    fields("_PanelButtonPacks", _PanelButtonPacks);
    fields("_ButtonPacks", _ButtonPacks);
    fields("_ImagePackBought", _ImagePackBought);
    fields("_title", _title);
    fields("_des", _des);
    fields("_ImagePackIcon", _ImagePackIcon);
    fields("_btBuy", _btBuy);
    fields("_btClose", _btClose);
    fields("m_PanelPackage3Items", m_PanelPackage3Items);
    fields("m_PanelPackage4Items", m_PanelPackage4Items);
    fields("m_ListPackages3Item", m_ListPackages3Item);
    fields("m_ListPackages4Item", m_ListPackages4Item);
    fields("m_ItemSprites", m_ItemSprites);
}

void StarterPack::OnFirstFrame() {
    GUIManager& gui = *GUIManager::Instance();
    for (size_t i = 0; i < kPacks; ++i) {
        // A button flipped by a negative x scale is reported as mirrored to the click handler.
        const bool isMirrored = _ButtonPacks[i]->Self().LocalScale().x < 0;
        gui.AddClickEvent(_ButtonPacks[i], {this, [this, i] { SelectTab(i); }}, isMirrored);
    }
    gui.AddClickEvent(_btBuy, {this, &StarterPack::OnBuy});
    gui.AddClickEvent(_btClose, {this, &StarterPack::OnClose});
    EventManager::StartListening("BuyIAPSuccess", {this, &StarterPack::OnBuySuccess});
    EventManager::StartListening("BuyIAPFail", {this, &StarterPack::OnBuyFail});
}

void StarterPack::OnStartOpen() {
    ShrinkingPopup::OnStartOpen();
    PopIn(1);
}

void StarterPack::OnClose() {
    if (_DailySaleMananager) _DailySaleMananager->CheckerStarterPack();
    ShrinkingPopup::OnClose();
}

void StarterPack::CheckPackBought() {
    for (size_t i = 0; i < kPacks; ++i)
        _ImagePackBought[i]->SetActive(Profile().IsBoughtProduct(PackOfTab(i).productID));
}

// The pack is matched by packID, not by address. If no tab matches, the popup keeps the contents
// it had.
void StarterPack::SelectPack(const IAPPackage& pack, bool isStandAlone) {
    for (size_t i = 0; i < kPacks; ++i) {
        if (PackOfTab(i).packID == pack.packID) SelectTab(i);
    }
    _PanelButtonPacks->SetActive(!isStandAlone);
    _rtBackground->Rect().SetSize(isStandAlone ? kStandAloneSize : kTabbedSize);
}

void StarterPack::SelectTab(size_t index) {
    for (size_t i = 0; i < kPacks; ++i) _ButtonPacks[i]->interactable = i != index;
    const IAPPackage& pack = PackOfTab(index);
    SetupItems(pack);
    _btBuy->interactable = !Profile().IsBoughtProduct(pack.productID);
    // Must follow SetupItems, which writes the sale price to this same label.
    if (!_btBuy->interactable) ChildLabel(_btBuy, 0).SetText(GameText(264));
}

void StarterPack::SetupItems(const IAPPackage& pack) {
    _ID = pack.productID;
    _title->SetText(pack.GetTitle());
    _des->SetText(pack.GetDescription());
    _ImagePackIcon->sprite = Sprite::Get(pack.spriteName);
    ChildLabel(_btBuy, 0).SetText(pack.GetSalePrice());
    ChildLabel(_btBuy, 1).SetText(pack.GetCurrentPrice());

    // The last item, the removal of ads, has no cell.
    const std::vector<ItemPackage>& items = pack.GetItemPacks();
    // The count includes the item without a cell: five items need four cells, four items need
    // three.
    const bool needsFourCells = items.size() > 4;
    m_PanelPackage3Items->SetActive(!needsFourCells);
    m_PanelPackage4Items->SetActive(needsFourCells);
    const std::vector<Ref<UIItemPack>>& cells = needsFourCells ? m_ListPackages4Item : m_ListPackages3Item;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < items.size() && i < cells.size(); ++i) {
        const Item kind = items[i].item;
        cells[i]->Setup(m_ItemSprites.at(static_cast<size_t>(kind)), AmountLabel(items[i]),
                        Catalogue().GetItemColor(kind));
        const bool isDoubleGold = kind == Item::PERMANENT_DOUBLE_GOLD;
        cells[i]->SetScaleImage(Vec3(kind == Item::GOLD || kind == Item::GEM || isDoubleGold ? 1.7f : 1));
        // Scale and pivot are set for ordinary items too, since a cell may still have those of the
        // pack shown before.
        cells[i]->SetImagePivot({0.5f, isDoubleGold ? 0.4f : 0.5f});
    }
}

void StarterPack::OnBuy() {
    // Set before the call, so that a result reported during the call still counts as this popup's.
    _IsBuying = true;
    ProfileManager::Instance()->BuyIAPItem(_ID);
}

void StarterPack::OnBuySuccess() {
    // The event carries no product, so a purchase started elsewhere is ignored here. The exchange
    // also clears the flag, so one purchase is handled once.
    if (!std::exchange(_IsBuying, false)) return;
    if (_DailySaleMananager) _DailySaleMananager->OnBuyStarterPackSuccess();
    CheckPackBought();
    OnClose();
}

}  // namespace q7
