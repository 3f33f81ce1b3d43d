/// Keeps a second game off a save folder while this one runs, so that neither saves over the other. The system drops
/// the lock when the process ends, however it ends: a killed game leaves none behind.
#pragma once

#include <filesystem>

namespace q7 {

class SaveFolderLock {
public:
    /// A lock of the folder itself, which is created: no entry in it can stand in for the lock or take it away.
    /// Takes the lock at once or not at all: it never waits.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    /// Another running game holds the folder. A folder that cannot be locked at all, such as one that cannot be
    /// created, is not in use: nothing could be saved in it by anyone.
    bool IsInUse() const { return m_IsInUse; }

private:
    int m_Descriptor = -1;
    bool m_IsInUse = false;
};

}  // namespace q7
