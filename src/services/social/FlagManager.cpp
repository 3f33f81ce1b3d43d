/*
 * Settles the player's country and keeps it in the settings, so that the network is asked only
 * while the stored code is still "unknown". LoadData starts the routine FindCountry, which
 * downloads a reply if needed, stores the code read from it, then fills myInfo and sets isReady.
 */
#include "services/social/FlagManager.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "services/Downloads.h"

namespace q7 {
namespace {

constexpr std::string_view kCountryKey = "countryCode";

/// The reply's "country" in lower case, if it is two ASCII letters.
std::optional<std::string> ReadCountry(const std::string& reply) {
    // With exceptions off, malformed text gives a discarded value, and find returns end() on
    // whatever is not an object. An empty or broken reply therefore ends as nullopt.
    const auto info = nlohmann::json::parse(reply, nullptr, false);
    const auto country = info.find("country");
    if (country == info.end() || !country->is_string()) return std::nullopt;

    std::string code = country->get<std::string>();
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return std::nullopt;
    }
    // The loop checks letters only, so the length is tested here: "VN" gives "vn", while "USA" and
    // an empty string are refused.
    return code.size() == 2 ? std::optional(code) : std::nullopt;
}

}  // namespace

void Flags::Describe(Fields& fields) {
    fields("sprites", sprites);
}

void FlagManager::OnCreate() {
    url = Platform::Service("countryUrl");
}

void FlagManager::LoadData(const std::string& address) {
    if (!address.empty()) url = address;
    Start(FindCountry());
}

Routine FlagManager::FindCountry() {
    if (GetSaveCountryCode() == kUnknownCountry && IsNetworkAvailable()) {
        // Another lookup may have succeeded meanwhile, so a failure keeps whatever is stored.
        const auto store = [](const std::optional<std::string>& reply) {
            SaveCountryCode(ReadCountry(reply.value_or("")).value_or(GetSaveCountryCode()));
        };
        auto download = DownloadTxt(url, {this, store});
        co_await download;
    }
    myInfo = Lookup(GetSaveCountryCode());
    // Lookup answers with a default DataFlag for a code that is not cached, which would report
    // "unknown" even when the country is known.
    myInfo.countryCode = GetSaveCountryCode();
    // Also reached offline or after a failed download, so ready does not mean that a country was
    // found.
    isReady = true;
}

DataFlag FlagManager::Lookup(std::string_view code) const {
    const auto entry = cachedData.find(code);
    return entry == cachedData.end() ? DataFlag() : entry->second;
}

void FlagManager::LoadSpriteArray() {
    sprites = Template::Get("flags").Instantiate<Flags>(this)->sprites;
}

std::string FlagManager::GetSaveCountryCode() {
    return Platform::Settings().GetString(kCountryKey, kUnknownCountry);
}

void FlagManager::SaveCountryCode(std::string_view code) {
    Platform::Settings().SetString(kCountryKey, code);
}

bool FlagManager::IsNetworkAvailable() {
    return Platform::Http().IsReachable();
}

}  // namespace q7
