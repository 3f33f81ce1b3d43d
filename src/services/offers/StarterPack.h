/// Sells the four one-time starter bundles: one alone, or all of them on tabs.
#pragma once

#include "engine/render/Sprite.h"
#include "services/ShrinkingPopup.h"

namespace q7 {

class Button;
class DailySaleMananager;
class Image;
class Text;
class UIItemPack;
struct IAPPackage;

class StarterPack : public ShrinkingPopup {
public:
    void Describe(Fields& fields) override;
    void OnStartOpen() override;
    void OnFirstFrame() override;
    void OnClose() override;

    /// Brings the bought marks up to date.
    void InitPack() { CheckPackBought(); }
    void SelectPack(const IAPPackage& pack, bool isStandAlone);

    /// Set when the main menu's offer button opened it.
    Ref<DailySaleMananager> _DailySaleMananager;

private:
    static constexpr size_t kPacks = 4;

    void CheckPackBought();
    void SelectTab(size_t index);
    void SetupItems(const IAPPackage& pack);
    void OnBuy();
    void OnBuySuccess();
    void OnBuyFail() { _IsBuying = false; }

    Ref<SceneObject> _rtBackground, _PanelButtonPacks;
    std::array<Ref<Button>, kPacks> _ButtonPacks;
    std::array<Ref<SceneObject>, kPacks> _ImagePackBought;
    Ref<Text> _title, _des;
    Ref<Image> _ImagePackIcon;
    /// Its child 0 is the price, and its child 1 the old price.
    Ref<Button> _btBuy;
    Ref<Button> _btClose;
    Ref<SceneObject> m_PanelPackage3Items, m_PanelPackage4Items;
    std::vector<Ref<UIItemPack>> m_ListPackages3Item, m_ListPackages4Item;
    /// By Item.
    std::vector<Sprite> m_ItemSprites;

    std::string _ID;
    bool _IsBuying = false;
};

}  // namespace q7
