/// The cross-promotion configuration, as the maker's server sends it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace q7 {

/// One promoted application.
struct AdsItem {
    /// What follows the last '=' of the store link.
    std::string PackageId() const { return adsUrl.substr(adsUrl.rfind('=') + 1); }

    /// Its weight in the icon's rotation.
    float percentage = 0;
    std::string adsTitle;
    std::string adsDescription;
    std::string floatAdsImageUrl;
    std::string adsIconUrl;
    std::string adsUrl;
};

struct CrossAdsConfig {
    /// Nothing unless the JSON has an "adsList" and every member that we know has the right type.
    static std::optional<CrossAdsConfig> Parse(const std::string& text);

    std::vector<AdsItem> adsList;
    /// Real seconds between two icons.
    float changeAdsDuration = 0;
};

}  // namespace q7
