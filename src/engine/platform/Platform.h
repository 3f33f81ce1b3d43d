/// Everything outside the game, behind small interfaces. Each has a real implementation and a fake for tests.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/platform/DateTime.h"

namespace q7 {

class SaveFolderLock;

class Clock {
public:
    virtual ~Clock() = default;
    /// Local time.
    virtual DateTime Now() const = 0;
};

/// Files in the player's data folder. Paths are relative to it: "/pi4.txt".
class FileStore {
public:
    /// Every file that the game keeps is far smaller. A bigger one is not read at all: it is no file of ours.
    static constexpr size_t kMaxFileBytes = 16 << 20;

    virtual ~FileStore() = default;
    /// True for any entry under that name, even one that cannot be read, such as a link to nothing or a folder.
    virtual bool Exists(std::string_view path) const = 0;
    /// Nothing for an entry that is not a file, cannot be read or is bigger than `kMaxFileBytes`.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// Replaces the file atomically. On failure the old one is untouched. More than `kMaxFileBytes` is never written:
    /// it could not be read back, so such a write fails as on a full disk.
    virtual bool Write(std::string_view path, std::string_view bytes) = 0;
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    virtual bool CreateFolder(std::string_view path) = 0;
    /// The file's name in full, for a message to the player: where on the disk it is.
    virtual std::string FullName(std::string_view path) const { return std::string(path); }
};

/// Whose a settings key is: one that the game reads by name, another named as the game's own are, or any other, such as
/// one that a server names. A crowded file keeps as many of each kind, and settings too big for a file give way in that
/// order from the last.
enum class SettingKind { kForeign, kOwn, kNamed };
using SettingKindOf = SettingKind (*)(std::string_view key);

/// Values by key. The engine flushes it at the end of every frame, and saves it on pause and last of all on quit.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool Has(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
    /// Writes the store if it has changed since it was last written or tried. A failed write is not tried again
    /// until something changes once more or the store is saved.
    virtual void Flush() = 0;
    /// Writes the store if anything in it is not yet on disk, also after a failed write.
    virtual void Save() = 0;
};

/// A GET that a routine polls: `while (!request->isDone) co_await WaitFrame();`
struct HttpRequest {
    bool isDone = false;
    /// Empty on success.
    std::string error;
    std::string body;
    /// Names are in lower case.
    std::vector<std::pair<std::string, std::string>> headers;

    std::optional<std::string> Header(std::string_view name) const;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    /// http(s) only, limited in time and size. An empty address fails. The answer comes on a later frame.
    std::shared_ptr<const HttpRequest> Get(std::string_view address) { return Get(address, 0); }
    /// Also fails if the body is longer than `maxBytes`, unless that is 0.
    virtual std::shared_ptr<const HttpRequest> Get(std::string_view address, size_t maxBytes) = 0;
    virtual bool IsReachable() const = 0;
    /// Called by the engine once a frame. Never blocks.
    virtual void Poll() = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual std::string Id() const = 0;
    /// Hands a web or store address to the system; any other is ignored.
    virtual void OpenAddress(std::string_view address) = 0;
    virtual bool IsAppInstalled(std::string_view package) const = 0;
    virtual void LaunchApp(std::string_view package) = 0;
};

enum class AdKind { Banner, Interstitial, Video };
enum class AdEvent { Loaded, FailedToLoad, Opened, Rewarded, Closed };

/// What an ad network may target an ad by.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    std::string gender;
    std::optional<DateTime> birthday;
    std::optional<bool> isChildDirected;
    std::vector<std::pair<std::string, std::string>> extras;
};

/// A provider holds the game still while one of its full-screen ads is in front.
class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void Load(AdKind kind, std::string_view unitId, const AdRequest& request) = 0;
    /// Why the last load failed.
    virtual std::string LoadError() const = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;
    virtual void HideBanner() = 0;
    /// Called by the engine once a frame.
    virtual void Poll() {}

    /// Always on a later frame than the call that caused it. Rewarded comes before Closed.
    Event<AdKind, AdEvent> events;
};

class StoreFront {
public:
    virtual ~StoreFront() = default;
    /// Answers once, on a later frame, with whether the product was bought. `title` names it to the player.
    virtual void Buy(std::string_view productId, std::string_view title, Delegate<bool> answer) = 0;
    /// Called by the engine once a frame.
    virtual void Poll() {}
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

/// What an engine is started with. Shared, so that a test can keep a fake, or restart the game on the same files.
struct PlatformServices {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<FileStore> files;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<Device> device;
    std::shared_ptr<AdProvider> ads;
    std::shared_ptr<StoreFront> store;
    std::shared_ptr<AnalyticsSink> analytics;
    /// Held for as long as any copy of these services lives.
    std::shared_ptr<const SaveFolderLock> folderLock;
    /// Another game holds the data folder: `files` and `settings` live in memory, and the game says so.
    bool isDataFolderInUse = false;
    /// Why nothing can be saved in the data folder, naming it: "/…/quellan7: Read-only file system". Empty where a
    /// file can be written there, and where another game holds it.
    std::string saveFault;

    /// The real services, saving in `dataFolder`, which is created, and in that very folder whatever becomes of its
    /// path. Ads and store are left empty for the game to fill.
    static PlatformServices Real(const std::string& dataFolder, SettingKindOf kindOf = nullptr);
    /// The same, with the folder locked. If another game holds it, nothing in it is read or written.
    static PlatformServices Locked(const std::string& dataFolder, SettingKindOf kindOf = nullptr);
};

namespace Platform {

/// The running engine's services.
PlatformServices& Services();

inline DateTime Now() {
    return Services().clock->Now();
}
inline FileStore& Files() {
    return *Services().files;
}
inline SettingsStore& Settings() {
    return *Services().settings;
}
inline HttpClient& Http() {
    return *Services().http;
}
inline Device& ThisDevice() {
    return *Services().device;
}
inline AdProvider& Ads() {
    return *Services().ads;
}
inline StoreFront& Store() {
    return *Services().store;
}
inline AnalyticsSink& Analytics() {
    return *Services().analytics;
}

/// An address or id from services.json, where a file of that name in the data folder overrides the shipped one.
/// Empty unless someone has set it. Both files are read at the first call of a start, and not again until the next.
std::string Service(std::string_view key);

}  // namespace Platform
}  // namespace q7
