/*
 * Stays alive across scenes and passes both kinds of ad request on to AdsAll, whose instance must
 * exist by the time of a call.
 */
#include "services/ads/AdsManager.h"

#include "services/ads/AdsAll.h"

namespace q7 {
namespace {

Ref<AdsManager> instance;

}  // namespace

Ref<AdsManager> AdsManager::Instance() {
    return instance;
}

void AdsManager::OnCreate() {
    instance = this;
    Self().MakePersistent();
}

void AdsManager::ShowInterstitial(const Callback& continuation, bool /*isIngame*/) {
    Log::Debug("ShowInterstitial");
    AdsAll::Instance()->ShowInterstitial();
    // AdsAll returns no result, so this cannot depend on whether an ad came up.
    continuation();
}

void AdsManager::ShowRewardVideo(Callback success, Callback failure) {
    AdsAll::Instance()->ShowVideoCallBack(std::move(success), std::move(failure));
}

}  // namespace q7
