#pragma once

#include "battle/popups/ScalingPopup.h"

namespace q7 {

class Button;
class Text;

/// Asks for a free re-select, gold or a video before it opens the re-select popup.
class PopupAskReselect : public ScalingPopup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnClose() override;

    /// Writes the price.
    void Show();
    void Free();
    void UseGold();
    void WatchVideo();

private:
    void Admit();

    Ref<Button> _btCancle, _btWatchVideo, _btFree, _btYes;
    Ref<Text> _txtTitle, _txtDes, _txtPrice, _txtBtCancle, _txtBtWatch, _txtAmount;
};

}  // namespace q7
