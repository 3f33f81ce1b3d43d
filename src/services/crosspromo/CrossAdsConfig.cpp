/*
 * Turns the downloaded JSON text into a CrossAdsConfig. Parse reads the top level and ReadItem
 * each entry, both through ReadMember; a JSON error thrown at any depth ends in the one handler of
 * Parse, which logs it and returns nothing.
 */
#include "services/crosspromo/CrossAdsConfig.h"

#include <nlohmann/json.hpp>

#include "services/Downloads.h"

namespace q7 {
namespace {

/// An absent or null member keeps its default. One of another type throws.
template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& value) {
    const auto member = object.find(name);
    // The number 5 is accepted for a float, but the string "5" throws, and that rejects the whole
    // configuration, not just its entry.
    if (member != object.end() && !member->is_null()) member->get_to(value);
}

AdsItem ReadItem(const nlohmann::json& entry) {
    AdsItem item;
    ReadMember(entry, "percentage", item.percentage);
    ReadMember(entry, "adsTitle", item.adsTitle);
    ReadMember(entry, "adsDescription", item.adsDescription);
    ReadMember(entry, "floatAdsImageUrl", item.floatAdsImageUrl);
    ReadMember(entry, "adsIconUrl", item.adsIconUrl);
    ReadMember(entry, "adsUrl", item.adsUrl);
    return item;
}

}  // namespace

std::optional<CrossAdsConfig> CrossAdsConfig::Parse(const std::string& text) try {
    const auto document = nlohmann::json::parse(text);
    CrossAdsConfig config;
    ReadMember(document, "changeAdsDuration", config.changeAdsDuration);
    // Throws if the list is absent or is not an array.
    for (const nlohmann::json& entry : document.at("adsList").get_ref<const nlohmann::json::array_t&>()) {
        // Entries that are not objects are skipped and do not count towards the limit.
        if (entry.is_object() && config.adsList.size() < kMaxDownloadedEntries)
            config.adsList.push_back(ReadItem(entry));
    }
    return config;
} catch (const nlohmann::json::exception& error) {
    Log::Debug("Cross-promotion configuration: {}", error.what());
    return std::nullopt;
}

}  // namespace q7
