/// The platform in memory, for tests. Public fields set what a fake will do and record what it was asked.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/platform/QueuedAdProvider.h"

namespace q7 {

class FakeClock final : public Clock {
public:
    DateTime Now() const override { return now; }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

    DateTime now = DateTime::FromCivil(2025, 3, 10, 12);
};

class FakeFileStore final : public FileStore {
public:
    bool Exists(std::string_view path) const override { return files.contains(path) || folders.contains(path); }
    std::optional<std::string> Read(std::string_view path) const override;
    bool Write(std::string_view path, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;
    bool CreateFolder(std::string_view path) override;

    std::map<std::string, std::string, std::less<>> files;
    std::set<std::string, std::less<>> folders;
    /// Every write fails, or only those of these paths.
    bool diskFull = false;
    std::set<std::string, std::less<>> unwritable;
};

class FakeHttpClient final : public HttpClient {
public:
    using HttpClient::Get;
    std::shared_ptr<const HttpRequest> Get(std::string_view address, size_t maxBytes) override;
    bool IsReachable() const override { return reachable; }
    void Poll() override;

    /// By address. Any other request fails.
    std::map<std::string, HttpRequest, std::less<>> replies;
    std::vector<std::string> requested;
    bool reachable = true;

private:
    struct Pending {
        std::string address;
        size_t maxBytes = 0;
        std::shared_ptr<HttpRequest> request;
    };
    std::vector<Pending> m_Pending;
};

/// Refuses the same addresses and package ids as a real device.
class FakeDevice final : public Device {
public:
    std::string Id() const override { return id; }
    void OpenAddress(std::string_view address) override;
    bool IsAppInstalled(std::string_view package) const override;
    void LaunchApp(std::string_view package) override;

    std::string id = "0123456789abcdef0123456789abcdef";
    std::set<std::string, std::less<>> installed;
    std::vector<std::string> opened;
    std::vector<std::string> launched;
};

/// A full-screen ad closes at once, and a video rewards first if `watchesToEnd`.
class FakeAdProvider final : public QueuedAdProvider {
public:
    void Load(AdKind kind, std::string_view unitId, const AdRequest& request) override;
    void Show(AdKind kind) override;
    void HideBanner() override { bannerVisible = false; }

    /// The kinds that load.
    std::set<AdKind> filled{AdKind::Video};
    bool watchesToEnd = true;
    /// The unit of each load.
    std::map<AdKind, std::vector<std::string>> loads;
    std::map<AdKind, int> shown;
    bool bannerVisible = false;
};

class FakeStoreFront final : public StoreFront {
public:
    void Buy(std::string_view productId, std::string_view title, Delegate<bool> answer) override;
    void Poll() override;

    bool approves = true;
    std::vector<std::string> requested;

private:
    std::vector<Delegate<bool>> m_Pending;
};

class FakeAnalyticsSink final : public AnalyticsSink {
public:
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

    /// "name parameter=value".
    std::vector<std::string> events;
};

/// One fake of each service.
struct FakePlatform {
    /// For an engine to start with. The settings are the real store, read afresh from `files`.
    /// Clear `ads` or `store` first to get the game's on-screen stand-in.
    PlatformServices Services() const;

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeFileStore> files = std::make_shared<FakeFileStore>();
    /// Set, it opens the files in place of `files`: a real folder, for faults that only real files have. It is opened
    /// afresh at every start, as a new process opens it.
    std::function<std::shared_ptr<FileStore>()> disk;
    /// Handed to the settings store.
    SettingKindOf settingKind = nullptr;
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::shared_ptr<FakeAdProvider> ads = std::make_shared<FakeAdProvider>();
    std::shared_ptr<FakeStoreFront> store = std::make_shared<FakeStoreFront>();
    std::shared_ptr<FakeAnalyticsSink> analytics = std::make_shared<FakeAnalyticsSink>();
};

}  // namespace q7
