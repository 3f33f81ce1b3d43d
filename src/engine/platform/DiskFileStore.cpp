#include "engine/platform/DiskFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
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
bool Clear(const fs::path& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return rmdir(path.c_str()) == 0;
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
bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    if (!Clear(path)) return false;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool isWritten = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    const bool isClosed = close(descriptor) == 0;
    if (isWritten && isClosed) return true;
    unlink(path.c_str());
    return false;
}

}  // namespace

DiskFileStore::DiskFileStore(fs::path folder) : m_Folder(std::move(folder)) {
    std::error_code error;
    fs::create_directories(m_Folder, error);
    if (error) Log::Warning("Cannot create {}, so nothing will be saved: {}", m_Folder.string(), error.message());
}

bool DiskFileStore::Exists(std::string_view path) const {
    const fs::path target = Resolve(path);
    if (target.empty()) return false;
    // The entry itself, not what a link points at: a link to nothing is there, and only cannot be read. An entry that
    // cannot even be looked at counts as there too.
    std::error_code ignored;
    return fs::symlink_status(target, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> DiskFileStore::Read(std::string_view path) const {
    const fs::path target = Resolve(path);
    if (target.empty()) return std::nullopt;
    // Not blocking, so that a pipe under the name cannot hold the game up; the size is known before a byte is read.
    const int descriptor = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
    const fs::path target = Resolve(path);
    if (target.empty() || bytes.size() > kMaxFileBytes) return false;
    const fs::path beside = fs::path(target) += ".new";
    if (!WriteAndSync(beside, bytes)) return false;
    if (std::rename(beside.c_str(), target.c_str()) == 0) return true;
    unlink(beside.c_str());
    return false;
}

bool DiskFileStore::Rename(std::string_view from, std::string_view to) {
    return std::rename(Resolve(from).c_str(), Resolve(to).c_str()) == 0;
}

bool DiskFileStore::CreateFolder(std::string_view path) {
    std::error_code error;
    fs::create_directories(Resolve(path), error);
    return !error;
}

fs::path DiskFileStore::Resolve(std::string_view path) const {
    const fs::path inside = fs::path(path).relative_path().lexically_normal();
    return inside.empty() || *inside.begin() == ".." ? fs::path() : m_Folder / inside;
}

}  // namespace q7
