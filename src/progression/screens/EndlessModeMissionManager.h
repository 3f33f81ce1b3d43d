/// Shows the endless mode's current kill mission, and claims its gold.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Image;
class Text;

class EndlessModeMissionManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { LoadMission(false); }
    void OnFirstFrame() override;

    void OnClaim();

private:
    void LoadMission(bool refill);
    Routine FillProgress(float target);
    void ShowProgress(float fraction);

    Ref<Text> _txtMissionCurrent, _txtProgressCurrent, _txtReward, _txtEndlessLevel;
    Ref<Image> _imgProgressCurrent;
    Ref<Button> _btClaim;
};

}  // namespace q7
