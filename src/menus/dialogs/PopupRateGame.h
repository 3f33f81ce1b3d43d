/// Asks for a rating in place of a result popup's advertisement. Any answer lets the player go on.
#pragma once

#include "core/ui/UICanvas.h"

namespace q7 {

class Button;

class PopupRateGame : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnBack() override;

    void SetCallback(Callback answered) { _MyCallback = std::move(answered); }
    void OnLater();
    void OnNo();
    void OnRate();

    Callback _MyCallback;

private:
    Ref<Button> _btYes, _btNo, _btLater;
};

/// Opens this game's page in the store.
void OpenStorePage();

}  // namespace q7
