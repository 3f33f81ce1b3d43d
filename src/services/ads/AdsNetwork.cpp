/*
 * Loads and shows the network's ads and turns its events into game actions. Unit ids are read in
 * OnCreate, and OnFirstFrame subscribes to events and sends the first requests. From then on
 * AdsAll decides when to ask for interstitials, while a closed video is replaced from here. Banner
 * events switch the house banner on and off, and video events choose which of the two stored
 * callbacks runs.
 */
#include "services/ads/AdsNetwork.h"

#include "engine/platform/Platform.h"
#include "services/ads/AdsAll.h"
#include "services/ads/MyAds.h"

namespace q7 {
namespace {

Ref<AdsNetwork> instance;

// Used for interstitials; the banner and the video are requested with empty settings.
AdRequest TargetedRequest() {
    return {.testDevices = {"SIMULATOR"},
            .keywords = {"game"},
            .gender = "male",
            .birthday = DateTime::FromCivil(1985, 1, 1),
            .isChildDirected = false,
            .extras = {{"color_bg", "9B30FF"}}};
}

}  // namespace

Ref<AdsNetwork> AdsNetwork::Instance() {
    return instance;
}

void AdsNetwork::OnCreate() {
    instance = this;
    // A key that LoadInterstitial or RequestVideo uses must be in this list, since they look it up
    // with at(), which fails on a missing key.
    for (const char* key : {"interstitialUnit", "interstitialEcpmUnit", "interstitialMaxEcpmUnit", "videoUnit"}) {
        m_UnitIds[key] = Platform::Service(key);
    }
}

void AdsNetwork::OnFirstFrame() {
    // Subscribed before the first load, so that no early result is missed.
    Platform::Ads().events.Add({this, &AdsNetwork::OnAdEvent});
    Platform::Ads().Load(AdKind::Banner, Platform::Service("bannerUnit"), {});
    HideBaner();
    RequestVideo();
    RequestInterstitialSPlat();
}

void AdsNetwork::ShowBaner() {
    Platform::Ads().Show(AdKind::Banner);
}

void AdsNetwork::HideBaner() {
    Platform::Ads().HideBanner();
}

void AdsNetwork::LoadInterstitial(std::string_view unitKey) {
    Log::Debug("Requesting {}", unitKey);
    Platform::Ads().Load(AdKind::Interstitial, m_UnitIds.at(std::string(unitKey)), TargetedRequest());
}

bool AdsNetwork::CheckInsterstitialAvailable() const {
    return Platform::Ads().IsLoaded(AdKind::Interstitial);
}

void AdsNetwork::ShowInterstitial() {
    if (!CheckInsterstitialAvailable()) return;
    // This ad is now used up, so the search for the next one begins at the best-paying unit.
    AdsAll::Instance()->RestartRequestRotation();
    Platform::Ads().Show(AdKind::Interstitial);
}

void AdsNetwork::RequestVideo() {
    Platform::Ads().Load(AdKind::Video, m_UnitIds.at("videoUnit"), {});
}

bool AdsNetwork::CheckVideoAvailable() const {
    return Platform::Ads().IsLoaded(AdKind::Video);
}

void AdsNetwork::ShowVideo(Callback success, Callback failure) {
    // With nothing loaded, the callbacks of an earlier video stay as they are and the new ones are
    // dropped without running.
    if (!CheckVideoAvailable()) return;
    m_WatchVideoSuccessCallback = std::move(success);
    m_WatchVideoFailCallback = std::move(failure);
    // Cleared before the video starts, or a reward from the previous one would hide that this one
    // was broken off.
    _isReceiveReward = false;
    Platform::Ads().Show(AdKind::Video);
}

void AdsNetwork::OnAdEvent(AdKind kind, AdEvent event) {
    switch (kind) {
        case AdKind::Banner: OnBannerEvent(event); break;
        case AdKind::Interstitial: Log::Debug("Interstitial: {}", EnumName(event)); break;
        case AdKind::Video: OnVideoEvent(event); break;
    }
}

void AdsNetwork::OnBannerEvent(AdEvent event) {
    const Ref<MyAds> house = MyAds::GetInstance();
    if (event == AdEvent::Loaded) {
        Log::Debug("HandleAdLoaded event received.");
        // The house banner fills in for the network's: a failed load brings it up, and a later
        // successful load takes it away.
        if (house) house->HideBanner();
    } else if (event == AdEvent::FailedToLoad) {
        Log::Debug("HandleFailedToReceiveAd event received with message: {}", Platform::Ads().LoadError());
        if (house) house->ShowBanner();
    }
}

void AdsNetwork::OnVideoEvent(AdEvent event) {
    if (event == AdEvent::Rewarded) {
        _isReceiveReward = true;
        m_WatchVideoSuccessCallback();
    } else if (event == AdEvent::Closed) {
        // Asks for the next video directly, without the seven-second limit that AdsAll puts on its
        // own requests.
        RequestVideo();
        // Closing also follows a video watched to its reward, so the flag decides: Rewarded then
        // Closed runs success alone, and Closed by itself runs failure.
        if (!_isReceiveReward) m_WatchVideoFailCallback();
    }
}

}  // namespace q7
