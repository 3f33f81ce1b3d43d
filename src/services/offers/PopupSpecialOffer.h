/// Presents the running daily sale with the time that it has left.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;
class Image;
class Text;
struct IAPPackage;

/// The picture, amount and prices of a sale.
class UISpecialOfferSale : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> m_ImagePack;
    Ref<Text> m_TextPercent, m_TextNewPrice, m_TextOldPrice, m_TextAmount, m_TextVipPoint;
};

class PopupSpecialOffer : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Closes the popup when the sale is the doubling of gems, which cannot be bought here.
    void LoadPack();
    void OnBuy();

private:
    void LoadPackToView(const IAPPackage& sale);

    Ref<Text> txtCooldown;
    std::array<Sprite, 6> SpritesItemSale;
    Ref<Button> m_ButtonBuy, m_ButtonClose;
    Ref<UISpecialOfferSale> m_SaleOffGroup;

    /// Null when nothing is for sale.
    const IAPPackage* pSale = nullptr;
};

}  // namespace q7
