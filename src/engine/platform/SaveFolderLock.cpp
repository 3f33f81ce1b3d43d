#include "engine/platform/SaveFolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/DiskFileStore.h"

namespace q7 {

SaveFolderLock::SaveFolderLock(std::shared_ptr<const DiskFileStore> files) : m_Files(std::move(files)) {
    // The store has said why it has no folder.
    const int folder = m_Files->Descriptor();
    if (folder < 0) return;
    // A lock of the open folder, not of the process: a second lock in the same process is refused too.
    int result = 0;
    do {
        result = flock(folder, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    m_IsHeld = result == 0;
    if (m_IsHeld) return;
    m_IsInUse = errno == EWOULDBLOCK;
    if (!m_IsInUse) Log::Warning("{} cannot be locked: {}", m_Files->Folder().string(), std::strerror(errno));
}

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder)
    : SaveFolderLock(std::make_shared<const DiskFileStore>(folder)) {}

SaveFolderLock::~SaveFolderLock() {
    // The store may outlive the lock.
    if (m_IsHeld) flock(m_Files->Descriptor(), LOCK_UN);
}

}  // namespace q7
