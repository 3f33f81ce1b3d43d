/*
 * Shows one cached application at a time as a floating button and changes it after each
 * changeAdsDuration. ShowAd places and enables the button; OnFrame then takes the next application
 * from CrossAdsManager and keeps its link for the click.
 */
#include "services/crosspromo/FloatAdManager.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/crosspromo/CrossAdsManager.h"

namespace q7 {

void FloatAdManager::Describe(Fields& fields) {
    fields("adsIcon", adsIcon);
    fields("floatAdButton", floatAdButton);
    fields.Method("OnClickFloatAds", this, &FloatAdManager::OnClickFloatAds);
}

void FloatAdManager::OnFrame() {
    CrossAdsManager& manager = *CrossAdsManager::Instance();
    if (!isEnabled || !manager.Config()) {
        floatAdButton->SetActive(false);
        return;
    }
    if (Time::UnscaledNow() - adShowLastTime <= manager.Config()->changeAdsDuration) return;
    adShowLastTime = Time::UnscaledNow();

    // The call already counts as a showing, so it must not run on each frame. An application whose
    // icon has not arrived uses up its turn, and the button stays hidden until the next one.
    const std::optional<size_t> next = manager.GetNextAdIndex();
    const CrossAdsManager::CachedAd* ad = next ? &manager.CachedAdAt(*next) : nullptr;
    const bool hasIcon = ad && ad->texture;
    floatAdButton->SetActive(hasIcon);
    m_ShownLink = hasIcon ? ad->item.adsUrl : "";
    if (hasIcon) {
        adsIcon->sprite = ad->texture;
        isCanShow = true;
    }
}

void FloatAdManager::ShowAd(float x, float y, float width, float height) {
    floatAdButton->Rect().SetAnchoredPosition({x, y});
    floatAdButton->Rect().SetSize({width, height});
    // Makes the next change due at once, provided that the clock already stands above
    // changeAdsDuration.
    adShowLastTime = 0;
    isEnabled = true;
    // Until a first icon has been set there is nothing to show, and OnFrame turns the button on
    // later.
    if (isCanShow) floatAdButton->SetActive(true);
}

void FloatAdManager::OnClickFloatAds() {
    Platform::ThisDevice().OpenAddress(m_ShownLink);
}

}  // namespace q7
