/// The game's side of the ad network: one banner, one interstitial at a time and one rewarded video.
#pragma once

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace q7 {

enum class AdEvent;
enum class AdKind;

class AdsNetwork : public Component {
public:
    static Ref<AdsNetwork> Instance();

    void OnCreate() override;
    void OnFirstFrame() override;

    void ShowBaner();
    void HideBaner();

    /// The three units, from the least paying to the best.
    void RequestInterstitial() { LoadInterstitial("interstitialUnit"); }
    void RequestInterstitialSPlat() { LoadInterstitial("interstitialEcpmUnit"); }
    void RequestInterstitialSPlatMAXECPM() { LoadInterstitial("interstitialMaxEcpmUnit"); }
    bool CheckInsterstitialAvailable() const;
    void ShowInterstitial();

    void RequestVideo();
    bool CheckVideoAvailable() const;
    void ShowVideo(Callback success, Callback failure);

private:
    /// `unitKey` names the unit in services.json.
    void LoadInterstitial(std::string_view unitKey);
    void OnAdEvent(AdKind kind, AdEvent event);
    void OnBannerEvent(AdEvent event);
    void OnVideoEvent(AdEvent event);

    /// By key. Read once, as ads are requested in the middle of fights too.
    StringMap<std::string> m_UnitIds;
    bool _isReceiveReward = false;
    Callback m_WatchVideoSuccessCallback;
    Callback m_WatchVideoFailCallback;
};

}  // namespace q7
