/// The ad controller: paces interstitials and picks their source, keeps the network supplied with requests, runs
/// rewarded videos and holds the remove-ads switch.
#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace q7 {

class AdsAll : public Component {
public:
    static constexpr std::string_view keyRemoveAds = "RemoveAds1";
    /// 1 until the installation's first interstitial slot has come due.
    static constexpr std::string_view firstInterstitial_keySave = "AdsManager_FirstInterstitial8";

    static Ref<AdsAll> Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { ShowInterstitial(); }
    void OnFrame() override;

    void ShowInterstitial();
    /// `success` may run while the video is still in front. With no video loaded neither callback runs.
    void ShowVideoCallBack(Callback success, Callback failure = {});
    /// At most once in seven seconds.
    void RequestVideo();
    /// Requests a video if none is loaded.
    bool CheckVideoAvailable();
    /// The next interstitial request goes to the best-paying unit again.
    void RestartRequestRotation() { _indexrequest = 0; }

    /// The stored switch that gem packs turn on.
    static bool IsRemoveAds();
    static void SetRemoveAds(bool removed);
    /// By that switch, or by a pack that sells the removal.
    static bool AreInterstitialsRemoved();

    void GoToStore();

    /// Wall-clock seconds before an installation's first slot, and between slots. The house-ad list may replace them.
    float firstDelayBetweenInterstitial = 60;
    float delayBetweenInterstitial = 35;

private:
    /// True if a slot is due, which uses it up.
    bool TakeSlot();
    void FillSlot();

    /// Empty until the first pacing call starts the clock.
    std::optional<DateTime> lastInterstitialTime;
    int _countToShowMyAds = 0;
    int _indexrequest = 0;
    /// Scaled seconds since the last request of each kind. The first video is not held back.
    float _timeRequestIntern = 0;
    float _timeRequestVideo = 100;
};

}  // namespace q7
