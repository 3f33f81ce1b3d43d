#include "engine/platform/DiskFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Removes whatever stands under the name, so that nothing planted there is written through: a file, a link or an
/// empty folder. False if something is left, such as a folder with files in it.
bool Clear(int folder, const std::string& name) {
    if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    return unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

/// True once the bytes are on the disk itself, in a file made for them: never through a link, never into an entry
/// that someone else left under the name.
bool WriteAndSync(int folder, const std::string& name, std::string_view bytes) {
    if (!Clear(folder, name)) return false;
    const int descriptor = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool isWritten = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    const bool isClosed = close(descriptor) == 0;
    if (isWritten && isClosed) return true;
    unlinkat(folder, name.c_str(), 0);
    return false;
}

}  // namespace

DiskFileStore::DiskFileStore(const fs::path& folder) : m_Folder(folder) {
    std::error_code ignored;
    if (fs::path absolute = fs::absolute(folder, ignored); !absolute.empty()) m_Folder = std::move(absolute);
    if (m_Fault = MakeFolder(m_Folder); !m_Fault.empty()) {
        Log::Warning("There is no folder to save in, so nothing will be saved: {}", m_Fault);
        return;
    }
    // Closed in any program that the game starts, which would otherwise inherit the folder and its lock.
    m_Descriptor = open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Descriptor < 0) {
        m_Fault = fmt::format("{}: {}", m_Folder.string(), std::strerror(errno));
        Log::Warning("{} cannot be opened, so nothing will be saved: {}", m_Folder.string(), std::strerror(errno));
    }
}

DiskFileStore::~DiskFileStore() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

std::string DiskFileStore::MakeFolder(const fs::path& folder) {
    fs::path path;
    for (const fs::path& part : folder) {
        path /= part;
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return fmt::format("{}: {}", path.string(), strerror(errno));
    }
    std::error_code ignored;
    return fs::is_directory(folder, ignored) ? "" : fmt::format("{} is not a folder", folder.string());
}

bool DiskFileStore::Exists(std::string_view path) const {
    const std::string inside = Resolve(path);
    if (inside.empty() || m_Descriptor < 0) return false;
    // The entry itself, not what a link points at: a link to nothing is there, and only cannot be read. An entry that
    // cannot even be looked at counts as there too.
    struct stat entry {};
    return fstatat(m_Descriptor, inside.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 ||
           (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> DiskFileStore::Read(std::string_view path) const {
    const std::string inside = Resolve(path);
    if (inside.empty() || m_Descriptor < 0) return std::nullopt;
    // Not blocking, so that a pipe under the name cannot hold the game up; the size is known before a byte is read.
    const int descriptor = openat(m_Descriptor, inside.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    const File file(fdopen(descriptor, "rb"));
    if (!file) {
        close(descriptor);
        return std::nullopt;
    }
    struct stat entry {};
    if (fstat(descriptor, &entry) != 0 || !S_ISREG(entry.st_mode) || std::cmp_greater(entry.st_size, kMaxFileBytes))
        return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block{};
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
        // It may have grown since.
        if (bytes.size() > kMaxFileBytes) return std::nullopt;
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool DiskFileStore::Write(std::string_view path, std::string_view bytes) {
    const std::string target = Resolve(path);
    if (target.empty() || m_Descriptor < 0 || bytes.size() > kMaxFileBytes) return false;
    const std::string beside = target + ".new";
    if (!WriteAndSync(m_Descriptor, beside, bytes)) return false;
    if (renameat(m_Descriptor, beside.c_str(), m_Descriptor, target.c_str()) != 0) {
        unlinkat(m_Descriptor, beside.c_str(), 0);
        return false;
    }
    return SyncFolderOf(target);
}

std::string DiskFileStore::WriteFault() const {
    if (m_Descriptor < 0) return m_Fault;
    // A name that no file of the game has; whatever stands there is cleared away as a write would.
    constexpr const char* kProbe = "write-test.new";
    int error = 0;
    if (!Clear(m_Descriptor, kProbe)) error = errno;
    const int probe =
        error != 0 ? -1 : openat(m_Descriptor, kProbe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (error == 0 && probe < 0) error = errno;
    if (probe >= 0) {
        // Some file systems say that they are full only when the bytes go to the disk.
        if (!WriteAll(probe, "1") || fsync(probe) != 0) error = errno;
        if (close(probe) != 0 && error == 0) error = errno;
        if (unlinkat(m_Descriptor, kProbe, 0) != 0 && error == 0) error = errno;
    }
    return error == 0 ? "" : fmt::format("{}: {}", m_Folder.string(), std::strerror(error));
}

bool DiskFileStore::Rename(std::string_view from, std::string_view to) {
    const std::string source = Resolve(from), target = Resolve(to);
    if (source.empty() || target.empty() || m_Descriptor < 0) return false;
    if (renameat(m_Descriptor, source.c_str(), m_Descriptor, target.c_str()) != 0) return false;
    // Done either way: a folder that cannot be synced leaves the rename to the system's own time.
    SyncFolderOf(target);
    return true;
}

bool DiskFileStore::CreateFolder(std::string_view path) {
    const std::string inside = Resolve(path);
    if (inside.empty() || m_Descriptor < 0) return false;
    fs::path made;
    for (const fs::path& part : fs::path(inside)) {
        made /= part;
        if (mkdirat(m_Descriptor, made.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    struct stat entry {};
    return fstatat(m_Descriptor, inside.c_str(), &entry, 0) == 0 && S_ISDIR(entry.st_mode);
}

std::string DiskFileStore::FullName(std::string_view path) const {
    return (m_Folder / fs::path(path).relative_path()).string();
}

std::string DiskFileStore::Resolve(std::string_view path) {
    const fs::path inside = fs::path(path).relative_path().lexically_normal();
    if (inside.empty() || *inside.begin() == ".." || inside == ".") return {};
    return inside.string();
}

bool DiskFileStore::SyncFolderOf(const std::string& inside) const {
    const fs::path parent = fs::path(inside).parent_path();
    const int folder =
        parent.empty() ? m_Descriptor : openat(m_Descriptor, parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    // Some file systems cannot sync a folder at all, and keep their renames by other means.
    const bool isSynced = fsync(folder) == 0 || errno == EINVAL;
    if (folder != m_Descriptor) close(folder);
    return isSynced;
}

}  // namespace q7
