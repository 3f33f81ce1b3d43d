#include "engine/platform/DiskFileStore.h"

#include <unistd.h>

#include <array>
#include <cstdio>

#include "engine/base/Log.h"

namespace q7 {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// True once the bytes are on the disk itself.
bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

DiskFileStore::DiskFileStore(fs::path folder) : m_Folder(std::move(folder)) {
    std::error_code error;
    fs::create_directories(m_Folder, error);
    if (error) Log::Warning("Cannot create {}, so nothing will be saved: {}", m_Folder.string(), error.message());
}

bool DiskFileStore::Exists(std::string_view path) const {
    std::error_code ignored;
    return fs::exists(Resolve(path), ignored);
}

std::optional<std::string> DiskFileStore::Read(std::string_view path) const {
    const File file(std::fopen(Resolve(path).c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block{};
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool DiskFileStore::Write(std::string_view path, std::string_view bytes) {
    const fs::path target = Resolve(path);
    if (target.empty()) return false;
    const fs::path beside = fs::path(target) += ".new";
    if (WriteAndSync(beside, bytes) && std::rename(beside.c_str(), target.c_str()) == 0) return true;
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
