/// The main menu's offer button: it presents the starter offer or the daily sale, and moves the rotation on.
#pragma once

#include "engine/scene/Component.h"
#include "services/offers/OfferPhase.h"

namespace q7 {

class Button;
class Text;

class DailySaleMananager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Opens whichever offer the phase presents.
    void ShowPack();
    void ShowStarterPack();
    void ShowDailySaleOffer();

    /// Ends the starter offer at once and starts a daily sale.
    void CheckerStarterPack();
    void ReCheckerStarterPack(int index);
    void OnBuyStarterPackSuccess();

private:
    void CheckDailySaleOffer();
    void ResetIndexStarterPackByDay();
    void BeginSale(OfferPhase phase);
    void PresentStarterOffer();
    void SetButtonAction(Callback action);

    Ref<Button> _ButtonStarterPack;
    Ref<Text> _TxtCoolDownStarterPack;
    std::vector<Ref<SceneObject>> m_PackIcons;
    /// For the sales 8, 7, 6, 16, 13 or 15, 17 and 19.
    std::vector<Ref<SceneObject>> m_DailySaleIcons;

    OfferRotation m_Rotation;
};

}  // namespace q7
