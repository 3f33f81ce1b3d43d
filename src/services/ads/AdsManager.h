/// What the game's screens ask for an interstitial or a rewarded video.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class AdsManager : public Component {
public:
    static Ref<AdsManager> Instance();

    void OnCreate() override;

    /// Shows one if it is due. The continuation runs at once either way, without waiting for the ad to close.
    void ShowInterstitial(const Callback& continuation = {}, bool isIngame = false);
    /// With no video loaded the player gets a tip, and neither callback runs.
    void ShowRewardVideo(Callback success, Callback failure = {});
    /// Watch buttons stay enabled: the tip explains a missing video better than a grey button.
    bool IsReadyToShowRewardVideo() const { return true; }
};

}  // namespace q7
