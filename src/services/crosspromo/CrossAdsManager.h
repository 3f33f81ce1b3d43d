/// Cross-promotion: preloads the configuration and the icons of the applications that are not installed, and shows
/// them in a floating icon or a list.
#pragma once

#include "core/framework/Singleton.h"
#include "engine/render/Sprite.h"
#include "services/crosspromo/CrossAdsConfig.h"

namespace q7 {

class AdListManager;
class FloatAdManager;

class CrossAdsManager : public Singleton<CrossAdsManager> {
public:
    /// An application that is not installed.
    struct CachedAd {
        AdsItem item;
        /// Empty until downloaded.
        Sprite texture;
        /// Grows whenever it is shown.
        float shownTime = 1;
    };

    /// Acts once a run, unless it fails. The first address serves every platform.
    void Preload(const std::string& address, const std::string& otherPlatformAddress = {});
    /// Downloads the configuration unless it is loaded, and calls back either way.
    void LoadConfig(const std::string& address, Callback done);
    const std::optional<CrossAdsConfig>& Config() const { return config; }
    /// Picks the application that is furthest behind its share, and counts the showing. None if the cache is empty.
    std::optional<size_t> GetNextAdIndex();
    const CachedAd& CachedAdAt(size_t index) const { return cachedAdList.at(index); }

    void ShowFloatAds();
    void ShowFloatAds(float x, float y, float width, float height);
    void HideFloatAds();
    void ShowAdList();
    void HideAdList();

private:
    void PreloadConfigAndTexture(const std::string& address);
    void PreloadTextures();
    template <class View>
    Ref<View> FindOrCreate(Ref<View>& view, std::string_view templateName);

    std::optional<CrossAdsConfig> config;
    bool isPreloadExcuted = false;
    std::vector<CachedAd> cachedAdList;
    Ref<FloatAdManager> floatAdsManager;
    Ref<AdListManager> adListManager;
    Ref<SceneObject> parentCanvas;
};

}  // namespace q7
