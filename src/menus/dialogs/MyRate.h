/// The rating prompt that the ad controller offers in place of an advertisement, once in an installation.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class MyRate : public Component {
public:
    static Ref<MyRate> GetInstance();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool _isCanShowRate() const;
    void Show();
    void ButtonClickedOK() { Start(ThankAndOpenStore()); }
    void CloseRate();

private:
    Routine ThankAndOpenStore();

    bool _isRateOnThisSection = false;
};

}  // namespace q7
