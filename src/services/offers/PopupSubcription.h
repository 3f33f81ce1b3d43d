/// Sells the premium subscription.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;
class Image;
class Text;
struct IAPPackage;

enum class SUBSCRIPTION_TYPE { PREMIUM_10_DAYS, PREMIUM_30_DAYS };

class PopupSubcription : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnClose() override;

    /// The 30-day subscription has a picture and a title, but no product.
    void Setup(SUBSCRIPTION_TYPE type);
    void OnBuy();

private:
    void SetWaiting(bool waiting);
    void OnBuyIAPSuccess();
    void OnBuyIAPFail();

    Ref<Button> m_ButtonBuy;
    Ref<Image> m_ImagePremium;
    Ref<Text> m_TextTitle, m_TextOneTimeGem, m_TextDailyGem, m_TextTotalGem, m_TextPrice;
    Ref<SceneObject> m_LoadingEffect;
    /// By SUBSCRIPTION_TYPE.
    std::array<Sprite, 2> m_PremiumSprites;

    const IAPPackage* m_IAPPackage = nullptr;
    bool isBuying = false;
};

}  // namespace q7
