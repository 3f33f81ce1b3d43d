/// Keeps a second game off a save folder while this one runs, so that neither saves over the other. The system drops
/// the lock when the process ends, however it ends: a killed game leaves none behind.
#pragma once

#include <filesystem>
#include <memory>

namespace q7 {

class DiskFileStore;

class SaveFolderLock {
public:
    /// A lock of the store's open folder itself, the very one that its files are written in, which the lock keeps
    /// open: no entry in it can stand in for the lock or take it away, and no folder put under its name later is
    /// locked by it. Takes the lock at once or not at all: it never waits.
    explicit SaveFolderLock(std::shared_ptr<const DiskFileStore> files);
    /// The same, on a store of its own.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    /// Another running game holds the folder. A folder that cannot be opened at all, such as one that cannot be
    /// created, is not in use: nothing could be saved in it by anyone.
    bool IsInUse() const { return m_IsInUse; }

private:
    std::shared_ptr<const DiskFileStore> m_Files;
    bool m_IsHeld = false;
    bool m_IsInUse = false;
};

}  // namespace q7
