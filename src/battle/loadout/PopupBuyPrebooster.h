/*
 * Declares a popup whose two Setup overloads choose the package and whose OnBuy sells the one
 * chosen last.
 */
#pragma once

#include <vector>

#include "battle/popups/ScalingPopup.h"
#include "data/Economy.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Image;
class PreBoosterPackageInfo;
class Text;

/// Sells a pack of one pre-booster or super pre-booster for gold.
class PopupBuyPrebooster : public ScalingPopup {
public:
    void Describe(Fields& fields) override;

    void Setup(PreBoosterType type);
    void Setup(SuperPreBoosterType type);
    void OnBuy();
    void OnOpenShop();

private:
    void Offer(const PreBoosterPackageInfo* package, Sprite picture);

    Ref<Image> m_PreBoosterImage;
    std::vector<Sprite> m_PreboosterSprites, m_SuperPreboosterSprites;
    Ref<Text> m_LabelTitle, m_LabelDescription, m_LabelPrice, m_LabelAmount;
    // Says which enum the package id belongs to; each Setup sets it.
    bool m_IsSuper = false;
    // Not owned. OnBuy does nothing while it is null.
    const PreBoosterPackageInfo* m_PreBoosterPackageInfo = nullptr;
};

}  // namespace q7
