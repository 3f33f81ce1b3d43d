/*
 * Answers for files, web requests, the device, ads, purchases and analytics out of memory. Web
 * requests and purchases wait in a queue until `Poll`, so a caller sees no result before then,
 * while ads hand their outcome to the base class within `Load` and `Show`. `Services` joins the
 * fakes and puts the settings on the same file store that it hands out.
 */
#include "engine/platform/Fakes.h"

#include <fmt/core.h>

#include "engine/platform/Addresses.h"
#include "engine/platform/FileSettingsStore.h"

namespace q7 {

std::optional<std::string> FakeFileStore::Read(std::string_view path) const {
    const auto file = files.find(path);
    if (file == files.end() || file->second.size() > kMaxFileBytes) return std::nullopt;
    return file->second;
}

bool FakeFileStore::Write(std::string_view path, std::string_view bytes) {
    // A refused write leaves the earlier content as it was. Exactly `kMaxFileBytes` still passes.
    if (diskFull || unwritable.contains(path) || bytes.size() > kMaxFileBytes) return false;
    files[std::string(path)] = bytes;
    return true;
}

bool FakeFileStore::Rename(std::string_view from, std::string_view to) {
    // Taken out before the target is set, so renaming a file to its own name keeps it. A file
    // already at `to` is replaced.
    auto file = files.extract(std::string(from));
    if (file.empty()) return false;
    files[std::string(to)] = std::move(file.mapped());
    return true;
}

bool FakeFileStore::CreateFolder(std::string_view path) {
    folders.emplace(path);
    return true;
}

std::shared_ptr<const HttpRequest> FakeHttpClient::Get(std::string_view address, size_t maxBytes) {
    // An address that is refused is not recorded but is still queued, so its caller gets an error
    // at the next `Poll`.
    if (IsWebAddress(address)) requested.emplace_back(address);
    return m_Pending.emplace_back(Pending{std::string(address), maxBytes, std::make_shared<HttpRequest>()}).request;
}

void FakeHttpClient::Poll() {
    for (const auto& [address, maxBytes, request] : std::exchange(m_Pending, {})) {
        const auto reply = replies.find(address);
        const bool answered = reachable && IsWebAddress(address) && reply != replies.end();
        *request = answered ? reply->second : HttpRequest{.error = "No reply"};
        // A limit of 0 is no limit. With a limit of 10, a body of 10 bytes passes and one of 11
        // loses the whole reply.
        if (maxBytes > 0 && request->body.size() > maxBytes) *request = {.error = "The reply is too large"};
        // Set last, as the assignments above replace the whole request, this flag included.
        request->isDone = true;
    }
}

void FakeDevice::OpenAddress(std::string_view address) {
    if (IsOpenableAddress(address)) opened.emplace_back(address);
}

bool FakeDevice::IsAppInstalled(std::string_view package) const {
    return IsPackageId(package) && installed.contains(package);
}

void FakeDevice::LaunchApp(std::string_view package) {
    if (IsAppInstalled(package)) launched.emplace_back(package);
}

void FakeAdProvider::Load(AdKind kind, std::string_view unitId, const AdRequest& /*request*/) {
    loads[kind].emplace_back(unitId);
    AnswerLoad(kind, filled.contains(kind));
}

void FakeAdProvider::Show(AdKind kind) {
    if (kind == AdKind::Banner) {
        bannerVisible = true;
    } else if (Open(kind)) {
        ++shown[kind];
        if (kind == AdKind::Video && watchesToEnd) Post(kind, AdEvent::Rewarded);
        Post(kind, AdEvent::Closed);
    }
}

void FakeStoreFront::Buy(std::string_view productId, std::string_view /*title*/, Delegate<bool> answer) {
    requested.emplace_back(productId);
    m_Pending.push_back(std::move(answer));
}

void FakeStoreFront::Poll() {
    // The queue is emptied before the answers run, so one that buys again waits for the next
    // `Poll` and does not grow the list being walked. `approves` counts as it stands now, not as
    // it was at `Buy`.
    for (const Delegate<bool>& answer : std::exchange(m_Pending, {})) answer(approves);
}

void FakeAnalyticsSink::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    events.push_back(fmt::format("{} {}={}", name, parameter, value));
}

PlatformServices FakePlatform::Services() const {
    const std::shared_ptr<FileStore> kept = disk ? disk() : files;
    return {clock, kept, std::make_shared<FileSettingsStore>(kept, settingKind), http, device, ads, store, analytics};
}

}  // namespace q7
