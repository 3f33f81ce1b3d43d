/// Asks for a name before the first duel. With no server to send it to, saving only closes the popup.
#pragma once

#include "services/ShrinkingPopup.h"

namespace q7 {

class PopupRegisterName : public ShrinkingPopup {
public:
    void Describe(Fields& fields) override;

    void OnSave() { OnClose(); }
};

}  // namespace q7
