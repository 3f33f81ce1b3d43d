/// The player's data folder on disk. A path that would lead out of it names no file.
#pragma once

#include <filesystem>

#include "engine/platform/Platform.h"

namespace q7 {

class DiskFileStore final : public FileStore {
public:
    /// Creates the folder.
    explicit DiskFileStore(std::filesystem::path folder);

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    /// Writes a new file beside it, under the name with ".new", and renames that. Whatever stands under that name is
    /// removed first (a file, a link, an empty folder); if it cannot be, the write fails.
    bool Write(std::string_view path, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;
    bool CreateFolder(std::string_view path) override;

private:
    /// Empty, and so refused by the system, for a path outside the folder.
    std::filesystem::path Resolve(std::string_view path) const;

    std::filesystem::path m_Folder;
};

}  // namespace q7
