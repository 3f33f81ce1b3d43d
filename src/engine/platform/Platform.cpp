#include "engine/platform/Platform.h"

#include <chrono>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/EngineLocal.h"
#include "engine/base/Log.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/scene/Assets.h"

namespace q7 {
namespace {

class SystemClock final : public Clock {
public:
    DateTime Now() const override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        return DateTime::FromUnixSeconds(std::chrono::duration<double>(now.time_since_epoch()).count())
            .AddSeconds(static_cast<double>(local.tm_gmtoff));
    }
};

class LogAnalyticsSink final : public AnalyticsSink {
public:
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        Log::Debug("Analytics: {} {}={}", name, parameter, value);
    }
};

using ServiceTable = std::map<std::string, std::string, std::less<>>;

/// The file is a flat object of texts; a few levels more leave room for a list or two.
constexpr int kMostServiceNesting = 8;

/// Goes through the text without keeping any of it, and stops at the first object or list nested deeper than
/// `kMostServiceNesting`, before a tree of millions of levels is built.
class NestingCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(size_t /*elements*/) override { return Enter(); }
    bool key(string_t& /*value*/) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(size_t /*elements*/) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*fault*/) override {
        return false;
    }

    bool isTooDeep = false;

private:
    bool Enter() {
        isTooDeep = ++m_Depth > kMostServiceNesting;
        return !isTooDeep;
    }
    bool Leave() {
        --m_Depth;
        return true;
    }

    int m_Depth = 0;
};

/// The keys that the file sets. Nothing if it is absent or broken.
std::optional<ServiceTable> ReadServices(const std::optional<std::string>& file) {
    if (!file) return std::nullopt;
    NestingCheck nesting;
    nlohmann::json::sax_parse(*file, &nesting, nlohmann::json::input_format_t::json, true, true);
    if (nesting.isTooDeep) {
        Log::Warning("services.json nests more than {} levels deep and is ignored", kMostServiceNesting);
        return std::nullopt;
    }
    const auto services = nlohmann::json::parse(*file, nullptr, false, true);
    if (!services.is_object()) {
        Log::Warning("services.json is not a JSON object and is ignored");
        return std::nullopt;
    }
    ServiceTable table;
    for (const auto& [key, value] : services.items()) {
        // A switch that is on reads "true"; what is neither a text nor a switch reads as nothing.
        if (value.is_boolean()) {
            table[key] = value.get<bool>() ? "true" : "";
        } else {
            table[key] = value.is_string() ? value.get<std::string>() : "";
        }
    }
    return table;
}

/// Both files, read once a start: the one in the data folder may be big, and is asked for every address.
struct ServiceFiles {
    ServiceFiles()
        : overridden(ReadServices(Platform::Files().Read("/services.json"))),
          shipped(ReadServices(Assets::ReadText("services.json"))) {}

    std::optional<ServiceTable> overridden;
    std::optional<ServiceTable> shipped;
};

std::optional<std::string> FindService(const std::optional<ServiceTable>& table, std::string_view key) {
    if (!table) return std::nullopt;
    const auto entry = table->find(key);
    return entry == table->end() ? std::nullopt : std::optional(entry->second);
}

PlatformServices RealOn(const std::shared_ptr<DiskFileStore>& files) {
    return {.clock = std::make_shared<SystemClock>(),
            .files = files,
            .settings = std::make_shared<FileSettingsStore>(files),
            .http = std::make_shared<CurlHttpClient>(),
            .device = std::make_shared<DesktopDevice>(*files),
            .analytics = std::make_shared<LogAnalyticsSink>()};
}

}  // namespace

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

PlatformServices PlatformServices::Real(const std::string& dataFolder) {
    return RealOn(std::make_shared<DiskFileStore>(dataFolder));
}

PlatformServices PlatformServices::Locked(const std::string& dataFolder) {
    // The lock is taken on the folder that the files are then written in, whatever becomes of its path.
    auto files = std::make_shared<DiskFileStore>(dataFolder);
    auto lock = std::make_shared<const SaveFolderLock>(files);
    if (!lock->IsInUse()) {
        PlatformServices services = RealOn(files);
        services.folderLock = std::move(lock);
        return services;
    }
    Log::Warning("{} is in use by another game: nothing is loaded from it or saved in it", dataFolder);
    // Not even read: reading the settings moves a broken file aside, and a missing device id is written.
    const auto memory = std::make_shared<FakeFileStore>();
    return {.clock = std::make_shared<SystemClock>(),
            .files = memory,
            .settings = std::make_shared<FileSettingsStore>(memory),
            .http = std::make_shared<CurlHttpClient>(),
            .device = std::make_shared<DesktopDevice>(*memory),
            .analytics = std::make_shared<LogAnalyticsSink>(),
            .isDataFolderInUse = true};
}

std::string Platform::Service(std::string_view key) {
    const ServiceFiles& files = EngineLocal<ServiceFiles>();
    if (auto overridden = FindService(files.overridden, key)) return *overridden;
    return FindService(files.shipped, key).value_or("");
}

}  // namespace q7
