#include "engine/platform/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace q7 {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Closed in any program that the game starts, which would otherwise inherit the lock.
    m_Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Descriptor < 0) {
        Log::Warning("{} cannot be opened, so it is not locked: {}", folder.string(), std::strerror(errno));
        return;
    }
    // A lock of the open folder, not of the process: a second lock in the same process is refused too.
    int result = 0;
    do {
        result = flock(m_Descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return;
    m_IsInUse = errno == EWOULDBLOCK;
    if (!m_IsInUse) Log::Warning("{} cannot be locked: {}", folder.string(), std::strerror(errno));
    close(m_Descriptor);
    m_Descriptor = -1;
}

SaveFolderLock::~SaveFolderLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace q7
