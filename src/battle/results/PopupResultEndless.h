#pragma once

#include "battle/results/RunResultPopup.h"

namespace q7 {

class Image;

/// The result of an endless run, with the progress of the endless mission.
class PopupResultEndless : public RunResultPopup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnOpened() override;

    void Setup();

private:
    Routine CountUp() override;
    bool IsRatingDue(int playCount) const override { return IsTenthPlay(playCount); }

    Ref<Text> _txtMissionCurrent, _txtMissionProgressCurrent;
    Ref<Image> _imgMissionProgressCurrent;
    float _missionProgress = 0;
};

}  // namespace q7
