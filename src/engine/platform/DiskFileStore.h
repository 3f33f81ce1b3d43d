/// The player's data folder on disk. Every file is reached through the folder as it was opened, never through its
/// path again: a folder moved aside is still the one written to, and a new folder put under its old name is not
/// touched. A path that would lead out of it names no file.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"

namespace q7 {

class DiskFileStore final : public FileStore {
public:
    /// Makes the folder if it is missing and opens it. One that cannot be opened holds no file and takes none.
    explicit DiskFileStore(const std::filesystem::path& folder);
    ~DiskFileStore() override;
    DiskFileStore(const DiskFileStore&) = delete;
    DiskFileStore& operator=(const DiskFileStore&) = delete;

    /// Makes each folder of the path that is missing, for the user alone. Empty if it is a folder now; otherwise
    /// why not, naming the path.
    static std::string MakeFolder(const std::filesystem::path& folder);

    bool Exists(std::string_view path) const override;
    std::optional<std::string> Read(std::string_view path) const override;
    /// Writes a new file beside it, under the name with ".new", and renames that. Whatever stands under that name is
    /// removed first (a file, a link, an empty folder); if it cannot be, the write fails. The folder is synced after
    /// the rename, so that the new name is on the disk too: if it cannot be, the write fails though the new file
    /// stands under the name, as it may not after a crash.
    bool Write(std::string_view path, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;
    bool CreateFolder(std::string_view path) override;
    std::string FullName(std::string_view path) const override;

    /// Why no file can be written in the folder, naming it: "/…/quellan7: Read-only file system". Empty if one can. A
    /// file is made, written, synced and removed there to find out, through the open folder as every file is.
    std::string WriteFault() const;

    /// The open folder, which the lock is taken on. Negative if it could not be opened.
    int Descriptor() const { return m_Descriptor; }
    /// The folder's path when it was opened.
    const std::filesystem::path& Folder() const { return m_Folder; }

private:
    /// The path within the folder. Empty, and so refused, for a path outside it or for the folder itself.
    static std::string Resolve(std::string_view path);
    /// Syncs the folder that holds the entry, so that a rename in it is on the disk.
    bool SyncFolderOf(const std::string& inside) const;

    std::filesystem::path m_Folder;
    int m_Descriptor = -1;
    /// Why the folder could not be made or opened.
    std::string m_Fault;
};

}  // namespace q7
