/*
 * Loads the promotion list once, caches the applications that the device lacks, and chooses which
 * of them the floating icon shows next. Preload leads through LoadConfig to PreloadTextures, which
 * fills cachedAdList and starts the icon downloads. The views are found or created on first use;
 * the list view gets the whole configuration, while the icon draws on the cache.
 */
#include "services/crosspromo/CrossAdsManager.h"

#include "engine/platform/Platform.h"
#include "services/Downloads.h"
#include "services/ads/PackageUtils.h"
#include "services/crosspromo/AdListManager.h"
#include "services/crosspromo/FloatAdManager.h"

namespace q7 {

void CrossAdsManager::Preload(const std::string& address, const std::string& /*otherPlatformAddress*/) {
    if (!std::exchange(isPreloadExcuted, true)) PreloadConfigAndTexture(address);
}

void CrossAdsManager::PreloadConfigAndTexture(const std::string& address) {
    LoadConfig(address, {this, &CrossAdsManager::PreloadTextures});
}

void CrossAdsManager::LoadConfig(const std::string& address, Callback done) {
    // With the configuration loaded, done runs before LoadConfig returns; otherwise it runs when
    // the download ends.
    if (config) return done();
    const auto read = [this, done = std::move(done)](const std::optional<std::string>& text) {
        if (text) config = CrossAdsConfig::Parse(*text);
        done();
    };
    Start(DownloadTxt(address, {this, read}));
}

void CrossAdsManager::PreloadTextures() {
    if (!config) {
        // Lets a later Preload try again after a failed download or an unreadable configuration.
        isPreloadExcuted = false;
        return;
    }
    for (const AdsItem& item : config->adsList) {
        if (cachedAdList.size() >= kMaxKeptPictures) break;
        if (PackageUtils::CheckInstalled(item.PackageId())) continue;
        // The size before push_back is the index of the new entry. The callback keeps this index
        // and no reference, because later entries can make the vector move its elements.
        const auto keep = [this, index = cachedAdList.size()](const Sprite& icon) {
            cachedAdList[index].texture = icon;
        };
        cachedAdList.push_back({item});
        Start(DownloadSprite(item.floatAdsImageUrl, {this, keep}));
    }
}

// Picks the smallest shownTime / percentage, the earlier entry on a tie. With percentages 50 and
// 25 and a duration of 10, the ratios start at 0.02 and 0.04; the first is picked and rises to 11
// / 50 = 0.22, then the second rises to 0.44, and then the first is picked twice. A percentage of
// zero or less is never picked, which also keeps the division valid.
std::optional<size_t> CrossAdsManager::GetNextAdIndex() {
    std::optional<size_t> next;
    float smallest = 2147483648.0f;
    for (size_t i = 0; i < cachedAdList.size(); ++i) {
        const CachedAd& ad = cachedAdList[i];
        if (ad.item.percentage > 0 && ad.shownTime / ad.item.percentage < smallest) {
            smallest = ad.shownTime / ad.item.percentage;
            next = i;
        }
    }
    if (next && config) cachedAdList[*next].shownTime += config->changeAdsDuration;
    return next;
}

template <class View>
Ref<View> CrossAdsManager::FindOrCreate(Ref<View>& view, std::string_view templateName) {
    if (!view) view = Scenes::FindComponent<View>();
    if (view) return view;
    // Views created here share this one canvas.
    if (!parentCanvas) {
        parentCanvas = Template::Get("Canvas").Instantiate();
        parentCanvas->MakePersistent();
    }
    return view = Template::Get(templateName).Instantiate<View>(parentCanvas);
}

void CrossAdsManager::ShowFloatAds() {
    Log::Debug("Show Fload Ads");
    ShowFloatAds(50, 50, 150, 150);
}

void CrossAdsManager::ShowFloatAds(float x, float y, float width, float height) {
    FindOrCreate(floatAdsManager, "FloadAdsManager")->ShowAd(x, y, width, height);
}

void CrossAdsManager::HideFloatAds() {
    if (floatAdsManager) floatAdsManager->HideAd();
}

void CrossAdsManager::ShowAdList() {
    FindOrCreate(adListManager, "AdListManager")->ShowCrossAdsList(config ? config->adsList : std::vector<AdsItem>());
    if (floatAdsManager) floatAdsManager->Self().SetSiblingIndex(adListManager->Self().SiblingIndex());
}

void CrossAdsManager::HideAdList() {
    if (adListManager) adListManager->Hide();
}

}  // namespace q7
