/// Confirms gold or gems received. It pops in, and closes by itself two seconds later.
#pragma once

#include "services/ShrinkingPopup.h"

namespace q7 {

class Button;
class Text;

class PopupRewards : public ShrinkingPopup {
public:
    void Describe(Fields& fields) override;
    void OnStartOpen() override;
    void OnFirstFrame() override;
    /// Refused while it pops in.
    void OnClose() override;

    void SetupRewardGold(int gold) { SetupReward(gold, true); }
    void SetupRewardGem(int gems) { SetupReward(gems, false); }

private:
    void SetupReward(int amount, bool isGold);
    void OnPoppedIn();

    Ref<Button> _btClose;
    Ref<Text> _txtTitle, _txtInfo;
    Ref<SceneObject> _ImageGold, _ImageGem;
    bool _IsEnableClose = false;
};

}  // namespace q7
