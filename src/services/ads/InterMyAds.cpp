/*
 * Opens a panel with one record from MyAds, stops time and holds the panel open for a second
 * before it may be closed. ShowInterstitial sets everything up, OnFrame counts the second down in
 * unscaled time, and each way out ends in Dismiss, which lets time run again.
 */
#include "services/ads/InterMyAds.h"

#include "core/framework/EventManager.h"
#include "data/GameText.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ServiceText.h"
#include "services/ads/AdsAll.h"
#include "services/ads/MyAds.h"

namespace q7 {
namespace {

constexpr float kSecondsBeforeClose = 1;

Ref<InterMyAds> instance;

}  // namespace

Ref<InterMyAds> InterMyAds::GetInstance() {
    return instance;
}

void InterMyAds::Describe(Fields& fields) {
    fields("_iConGame", _iConGame);
    fields("_name", _name);
    fields("_des", _des);
    fields("_BtClose", _BtClose);
    fields("_removeAds", _removeAds);
    fields("_popUpAds", _popUpAds);
    fields.Method("ClickAds", this, &InterMyAds::ClickAds);
    fields.Method("CloseAds", this, &InterMyAds::CloseAds);
    fields.Method("ClickRemoveAds", this, &InterMyAds::ClickRemoveAds);
}

void InterMyAds::OnCreate() {
    instance = this;
    SetActive(false);
}

void InterMyAds::OnFrame() {
    if (_timeClose > 0) {
        _timeClose -= Time::UnscaledDelta();
    } else if (!_isOkToClose) {
        _isOkToClose = true;
        _BtClose->SetText(GameText(ServiceText::kTouchToContinue));
    }
}

// True means only that a record exists. ShowInterstitial can still fail for want of its image.
bool InterMyAds::CheckInsterstitialAvailable() const {
    return MyAds::GetInstance() && !MyAds::GetInstance()->Records().empty();
}

bool InterMyAds::ShowInterstitial() {
    if (!CheckInsterstitialAvailable()) return false;
    // The new index is kept even if the image turns out to be missing, so the next call goes on
    // from there. With three records, none installed, successive calls give 1, 2, 0.
    _indexAds = MyAds::GetInstance()->IndexShowAdsAfterCheckInstall(_indexAds + 1);
    const ClassMyAds& record = MyAds::GetInstance()->Records()[_indexAds];
    if (!record.image) return false;

    // A copy, since the list can be loaded afresh while the panel is open.
    m_ShownLink = record._link;
    _isOkToClose = false;
    _timeClose = kSecondsBeforeClose;
    _iConGame->sprite = record.image;
    _name->SetText(record._Name);
    _des->SetText("");
    _BtClose->SetText(GameText(ServiceText::kLoading));
    if (AdsAll::AreInterstitialsRemoved()) {
        _removeAds->SetActive(false);
        _popUpAds->Rect().SetAnchoredPosition({0, 100});
    }
    SetActive(true);
    // Within this class only Dismiss starts time again, so the failing returns must stay above
    // this line.
    Time::SetScale(0);
    Input::SetBackHandler({this, &InterMyAds::CloseAds});
    return true;
}

void InterMyAds::ClickAds() {
    Platform::ThisDevice().OpenAddress(m_ShownLink);
    Dismiss();
}

void InterMyAds::CloseAds() {
    if (_isOkToClose) Dismiss();
}

void InterMyAds::ClickRemoveAds() {
    // Must come before the event: run afterwards, it would clear a back handler or reset a time
    // scale set by whatever answers the event.
    Dismiss();
    EventManager::TriggerEvent("OpenIAPGem");
}

void InterMyAds::Dismiss() {
    Input::SetBackHandler({});
    SetActive(false);
    Time::SetScale(1);
}

}  // namespace q7
