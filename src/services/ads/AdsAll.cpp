/*
 * Decides when an interstitial may appear and what fills it. Callers reach ShowInterstitial,
 * TakeSlot checks the wall clock, and a due slot goes to the rating prompt or to FillSlot, which
 * tries the network first and the house ad second. Apart from that, OnFrame asks the network for a
 * new interstitial at intervals, so that one is loaded when a slot comes due. Rewarded videos take
 * their own path and do not use up slots.
 */
#include "services/ads/AdsAll.h"

#include "core/ui/MyTipView.h"
#include "data/GameText.h"
#include "data/profile/PlayerProfile.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "menus/dialogs/MyRate.h"
#include "menus/dialogs/PopupRateGame.h"
#include "services/ads/AdsNetwork.h"
#include "services/ads/InterMyAds.h"

namespace q7 {
namespace {

constexpr float _maxTimeRequestIntern = 30;
constexpr float _MaxTimeRequestVideo = 7;
/// These due slots of a run, counted from 1, belong to the rating prompt.
constexpr int kFirstRatingSlot = 5;
constexpr int kSecondRatingSlot = 12;
constexpr int kTextNoVideo = 507;

Ref<AdsAll> instance;

void ReportSource(std::string_view source) {
    Platform::Analytics().LogEvent("Internstital", "ShowInterstitial", source);
}

}  // namespace

Ref<AdsAll> AdsAll::Instance() {
    return instance;
}

void AdsAll::Describe(Fields& fields) {
    fields.Method("GoToStore", this, &AdsAll::GoToStore);
}

void AdsAll::OnCreate() {
    instance = this;
    Log::SetDebugEnabled(false);
}

void AdsAll::OnFrame() {
    // Counted before the return below, because rewarded videos go on after interstitials have been
    // removed.
    _timeRequestVideo += Time::Delta();
    if (AreInterstitialsRemoved()) return;
    _timeRequestIntern += Time::Delta();
    if (_timeRequestIntern < _maxTimeRequestIntern) return;
    // Reset even if an ad turns out to be loaded already, so the next look comes a full 30 seconds
    // later.
    _timeRequestIntern = 0;

    const Ref<AdsNetwork> network = AdsNetwork::Instance();
    if (!network || network->CheckInsterstitialAvailable()) return;
    // Steps through the units from the best-paying down: indexes 0, 1, 2 ask for the max-eCPM,
    // eCPM and plain unit, and index 3 starts over. Showing a network ad sets the index back to 0.
    switch (_indexrequest++ % 3) {
        case 0: network->RequestInterstitialSPlatMAXECPM(); break;
        case 1: network->RequestInterstitialSPlat(); break;
        default: network->RequestInterstitial(); break;
    }
}

void AdsAll::ShowInterstitial() {
    Log::Debug("ShowInterstitial11111");
    if (!TakeSlot()) return;
    // Tested before the removal of ads, so the prompt also reaches players who see no
    // interstitials. If there is no MyRate, the slot passes with nothing shown.
    if (_countToShowMyAds == kFirstRatingSlot || _countToShowMyAds == kSecondRatingSlot) {
        if (const Ref<MyRate> rate = MyRate::GetInstance()) rate->Show();
    } else if (!AreInterstitialsRemoved()) {
        FillSlot();
    }
}

bool AdsAll::TakeSlot() {
    const DateTime now = Platform::Now();
    // The first call only starts the clock: zero seconds have passed, so it is refused. With the
    // default values, a new installation gets its first slot on a call at least 60 seconds later,
    // and the following ones at least 35 seconds apart.
    if (!lastInterstitialTime) lastInterstitialTime = now;
    const bool isFirst = Platform::Settings().GetInt(firstInterstitial_keySave, 1) == 1;
    const float spacing = isFirst ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
    if (now.SecondsSince(*lastInterstitialTime) < spacing) return false;

    // Stored, so later runs use the shorter spacing from the start, whereas the slot count begins
    // at 0 in each run.
    Platform::Settings().SetInt(firstInterstitial_keySave, 0);
    lastInterstitialTime = now;
    ++_countToShowMyAds;
    return true;
}

void AdsAll::FillSlot() {
    const Ref<AdsNetwork> network = AdsNetwork::Instance();
    const Ref<InterMyAds> house = InterMyAds::GetInstance();
    if (network && network->CheckInsterstitialAvailable()) {
        ReportSource("AdsNetwork");
        network->ShowInterstitial();
    } else if (house && house->ShowInterstitial()) {
        ReportSource("InterMyAds");
    } else {
        ReportSource(Platform::Http().IsReachable() ? "NoAds_HasWify" : "NoAds_NoWify");
    }
}

void AdsAll::ShowVideoCallBack(Callback success, Callback failure) {
    if (CheckVideoAvailable()) {
        AdsNetwork::Instance()->ShowVideo(std::move(success), std::move(failure));
    } else {
        MyTipView::ShowTips(GameText(kTextNoVideo), 2);
    }
}

void AdsAll::RequestVideo() {
    // Calls that come too early are dropped, not queued. After a request, one 3 seconds later does
    // nothing and one 7 seconds later goes out.
    if (_timeRequestVideo < _MaxTimeRequestVideo) return;
    _timeRequestVideo = 0;
    if (const Ref<AdsNetwork> network = AdsNetwork::Instance()) network->RequestVideo();
}

bool AdsAll::CheckVideoAvailable() {
    const Ref<AdsNetwork> network = AdsNetwork::Instance();
    if (network && network->CheckVideoAvailable()) return true;
    RequestVideo();
    return false;
}

bool AdsAll::IsRemoveAds() {
    return Platform::Settings().GetInt(keyRemoveAds) == 1;
}

void AdsAll::SetRemoveAds(bool removed) {
    Platform::Settings().SetInt(keyRemoveAds, removed ? 1 : 0);
}

bool AdsAll::AreInterstitialsRemoved() {
    return IsRemoveAds() || Profile().HasRemoveAds();
}

void AdsAll::GoToStore() {
    OpenStorePage();
}

}  // namespace q7
