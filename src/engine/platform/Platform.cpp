#include "engine/platform/Platform.h"

#include <chrono>
#include <ctime>
#include <map>

#include "engine/base/EngineLocal.h"
#include "engine/base/Log.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/FlatJsonObject.h"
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
/// Far above the few dozen names that the game asks for, and the length of each.
constexpr size_t kMostServiceKeys = 1024;
constexpr size_t kMostServiceKeyBytes = 256;
/// An address or an ad unit; a longer text reads as nothing.
constexpr size_t kMostServiceTextBytes = 64 * 1024;

/// The keys that the file sets, read in one pass that keeps nothing else: a file nested deeper than
/// `kMostServiceNesting` is found before anything of it is built. Nothing if the file is absent or broken.
std::optional<ServiceTable> ReadServices(const std::optional<std::string>& file) {
    if (!file) return std::nullopt;
    ServiceTable table;
    const auto take = [&table](std::string& key, FlatJsonValue& value) {
        // A switch that is on reads "true"; what is neither a text nor a switch reads as nothing. The last of a key
        // given twice counts.
        std::string read;
        if (value.kind == FlatJsonValue::Kind::kSwitch && value.isOn) read = "true";
        if (value.kind == FlatJsonValue::Kind::kText) read = std::move(value.text);
        const auto entry = table.find(key);
        if (entry != table.end()) {
            entry->second = std::move(read);
        } else if (table.size() < kMostServiceKeys) {
            table.emplace(std::move(key), std::move(read));
        }
    };
    const FlatJsonBounds bounds{.mostKeyBytes = kMostServiceKeyBytes,
                                .mostTextBytes = kMostServiceTextBytes,
                                .mostNesting = kMostServiceNesting,
                                .allowsComments = true};
    switch (ReadFlatJsonObject(*file, bounds, take)) {
        case FlatJsonRead::kRead: return table;
        case FlatJsonRead::kTooDeep:
            Log::Warning("services.json nests more than {} levels deep and is ignored", kMostServiceNesting);
            return std::nullopt;
        case FlatJsonRead::kNoObject: break;
    }
    Log::Warning("services.json is not a JSON object and is ignored");
    return std::nullopt;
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

PlatformServices RealOn(const std::shared_ptr<DiskFileStore>& files, SettingKindOf kindOf) {
    return {.clock = std::make_shared<SystemClock>(),
            .files = files,
            .settings = std::make_shared<FileSettingsStore>(files, kindOf),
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

PlatformServices PlatformServices::Real(const std::string& dataFolder, SettingKindOf kindOf) {
    return RealOn(std::make_shared<DiskFileStore>(dataFolder), kindOf);
}

PlatformServices PlatformServices::Locked(const std::string& dataFolder, SettingKindOf kindOf) {
    // The lock is taken on the folder that the files are then written in, whatever becomes of its path.
    auto files = std::make_shared<DiskFileStore>(dataFolder);
    auto lock = std::make_shared<const SaveFolderLock>(files);
    if (!lock->IsInUse()) {
        PlatformServices services = RealOn(files, kindOf);
        services.folderLock = std::move(lock);
        services.saveFault = files->WriteFault();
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
