/// The shop's rows, each of which sells one thing. A buy button's child 0 is the price, and its child 1 the old price.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Image;
class PopupInAppManager;
class Text;
struct IAPPackage;

/// What a row charges.
struct ShopOffer {
    /// At the pack's own price, or as its sale version while that sale runs.
    static ShopOffer For(const IAPPackage& pack, bool allowSale);

    /// The pack that is sold: the sale version during a sale.
    const IAPPackage* pack = nullptr;
    std::string price;
    std::string salePrice;
    bool isSale = false;
};

/// A product for real money, with its title and prices.
class PurchaseRow : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowOffer(const ShopOffer& offer);
    void BuyThroughShop();

    std::string _ID;
    Ref<Button> _btBuy;

private:
    Ref<Text> _txtTitle;
    /// Its child 0 is the percentage.
    Ref<SceneObject> _saleView;
    /// May be absent.
    Ref<Text> _txtVipPoint;
};

/// A gem pack.
class IAPDesposit : public PurchaseRow {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDisable() override { _isBuying = false; }

    void SetIcon(const Sprite& sprite);
    void SetView(const ShopOffer& offer);

private:
    void OnIAP();
    void OnBuySuccessCallback();
    void OnBuyFailCallback() { _isBuying = false; }

    Ref<Image> _Icon;
    Ref<Text> _txtValueEarn, _txtOldGemForDouble;
    Ref<SceneObject> _X2;

    int _GemEarn = 0;
    bool _isBuying = false;
};

/// Permanent double gold.
class IAPDoubleCoin : public PurchaseRow {
public:
    void OnFirstFrame() override;

    void SetView(const ShopOffer& offer) { ShowOffer(offer); }
};

/// The same row for a product that its template names.
class IAPReselect : public IAPDoubleCoin {};

/// Boxes or spin tickets.
class UIItemIAPPackage : public PurchaseRow {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Setup(const ShopOffer& offer, std::string_view description);
    void SetImage(const Sprite& sprite);

private:
    void OnBuy();

    Ref<Image> m_ImageProduct;
    Ref<Text> m_LabelDes;
};

/// Gold for gems.
class IAPExchange : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void SetView(const Sprite& icon, std::string_view title, int gold, int gemPrice);

    Ref<PopupInAppManager> _PopupInAppManager;

private:
    void OnExchange();

    Ref<Image> _Icon;
    Ref<Text> _txtTitle, _txtValue, _txtPrice;
    Ref<Button> _btBuy;

    int _GemPrice = 0;
    int _GoldEarn = 0;
};

}  // namespace q7
