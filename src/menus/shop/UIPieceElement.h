/// One of the day's offers of pieces.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Image;
class Text;
struct DevicePiecePackage;

class UIPieceElement : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    /// Shows the offer at that place in the profile manager's list. Without one the view hides.
    void Setup(size_t slot);
    void OnBuy();

private:
    DevicePiecePackage* Offer() const;
    void OnBuySuccess();

    Ref<Image> m_ImgIcon, m_ImgCurrency;
    Ref<Text> m_TxtAmount, m_TxtPrice;
    Ref<Button> m_BtBuy;
    /// For gems, for gold, and when bought.
    std::array<Sprite, 3> m_SpriteBtBuy;
    std::array<Sprite, 2> m_SpriteCurrency;
    size_t m_Slot = 0;
};

}  // namespace q7
