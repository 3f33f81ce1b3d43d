/*
 * Gives the game a lasting device id and reaches other programs through SDL and the desktop's own
 * launcher. Text from outside passes the checks in Addresses before it is used. Asking whether an
 * application is installed and launching it share one search for its desktop entry, so they agree
 * on what counts as installed.
 */
#include "engine/platform/DesktopDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <random>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Window.h"

namespace q7 {
namespace {

constexpr std::string_view kIdPath = "/device-id";
constexpr size_t kIdDigits = 32;

// A variable that is set but empty counts as unset.
std::string Variable(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// The path of the application's desktop entry, or nothing.
std::string FindDesktopEntry(std::string_view package) {
    // A package id has no slash, so the name cannot lead out of the applications folder. The
    // user's own data folder is searched first, and the first readable entry wins.
    if (!IsPackageId(package)) return {};
    const std::string folders = Window::DataHome() + ":" + Variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const std::string& folder : Split(folders, ':')) {
        if (folder.empty()) continue;
        std::string path = fmt::format("{}/applications/{}.desktop", folder, package);
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return {};
}

}  // namespace

DesktopDevice::DesktopDevice(FileStore& files) : m_Id(files.Read(kIdPath).value_or("")) {
    // Only the length is checked; a missing id or one of another length is replaced.
    if (m_Id.size() == kIdDigits) return;
    std::random_device random;
    // Padding each number to 8 digits keeps the id at 4 * 8 = 32, which the next start expects.
    m_Id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    files.Write(kIdPath, m_Id);
}

void DesktopDevice::OpenAddress(std::string_view address) {
    if (IsOpenableAddress(address) && SDL_OpenURL(std::string(address).c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }
}

bool DesktopDevice::IsAppInstalled(std::string_view package) const {
    return !FindDesktopEntry(package).empty();
}

void DesktopDevice::LaunchApp(std::string_view package) {
    std::string program = "gio", verb = "launch", entry = FindDesktopEntry(package);
    // The arguments go straight to the program without a shell, and the list has to end with a
    // null pointer.
    const std::array<char*, 4> arguments{program.data(), verb.data(), entry.data(), nullptr};
    pid_t child = 0;
    if (entry.empty() || posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return;
    // Waiting for the child clears its process entry once it ends, and a detached thread does so
    // without holding up the game. It copies the process id because it outlives this call.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace q7
