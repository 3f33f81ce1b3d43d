/// Sells the gun pack.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Button;
class Text;

class PopupSpecialPack : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(std::string productID, std::string_view price);

private:
    void OnBuy();
    void OnBuySuccess();

    Ref<Button> m_ButtonBuy;
    Ref<Text> m_PriceText;
    // Empty until Setup. OnBuy passes it on as it stands, so Setup has to come before the popup is
    // shown.
    std::string m_ProductID;
};

}  // namespace q7
