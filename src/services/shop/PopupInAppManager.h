/// The shop: packs and gems for money, gold for gems, and free gems for a video. Call Setup, show it, and open a tab.
#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "menus/common/TabScreen.h"

namespace q7 {

class IAPDesposit;
class IAPDoubleCoin;
class IAPExchange;
class Text;
class UIIAPPackage;
class UIItemIAPPackage;
class UIScrollContent;
struct IAPPackage;

class PopupInAppManager : public TabScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Brings all three pages up to date.
    void Setup();
    void OpenTabPack() { OpenTab(_Pack); }
    void OpenTabGem() { OpenTab(_Gem); }
    void OpenTabGold() { OpenTab(_Gold); }

    // For the rows and cards
    void OnInAPP(const std::string& productID, bool showTip);
    void OnExchange(int gemPrice, int gold);
    void OnOpenPack(const IAPPackage& starterPack);
    void OnOpenSpecialPack(const std::string& productID, const std::string& price);

private:
    using Cards = std::vector<Ref<UIIAPPackage>>;

    void OpenTab(const Ref<SceneObject>& page);
    void LoadTradingGem();
    void LoadTradingGold();
    void LoadPack();
    void LoadDoubleGold();
    void LoadGunPacks();
    void LoadItemPacks();
    void LoadStarterPack();
    void ResizeCards(Cards& cards, size_t count);
    Sprite FindPackSprite(const std::string& name) const;

    void OnGetGemFree();
    void OnVideoSuccess();
    void UpdateFreeGem();
    void UpdateStarterCountdown();

    /// The pages, and their buttons.
    Ref<SceneObject> _Pack, _Gem, _Gold;
    Ref<Button> _btTabPack, _btTabGem, _btTabGold, _btClose;
    /// Off and on.
    std::array<Sprite, 2> _SpriteStateTab;
    std::vector<Sprite> _SpritePackages;
    Ref<SceneObject> _LoadingPanel;

    Ref<SceneObject> m_TradingGemParent, m_TradingGoldParent, m_PanelPacks;
    Ref<UIScrollContent> m_UIScrollContent;
    Ref<IAPDoubleCoin> m_IAPDoubleCoinPack;
    Template m_GemRowPrefab, m_GoldRowPrefab, m_ItemRowPrefab, m_CardPrefab;
    std::vector<Ref<IAPDesposit>> m_TradingGemDesposits;
    std::vector<Ref<IAPExchange>> _IAPExchangeList;
    /// Boxes and spin tickets.
    std::vector<Ref<UIItemIAPPackage>> m_UIItemPackages;
    /// Gun packs and starter packs.
    Cards m_UIIAPGunPackages, m_UIIAPPackages;

    Ref<Button> _btGetGemFree;
    Ref<Text> _txtCooldownFreeGem;
    /// Of the last free-gem video.
    std::optional<DateTime> dLastView;
};

}  // namespace q7
