#include "app/data_folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lexiburst::app {

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& reason) {
    const std::filesystem::path path = folder / FileName;
    // No O_TRUNC and nothing written: the file is only something to lock, and
    // a copy that is refused must leave the folder as it found it. A folder
    // that cannot be written may still hold one from an earlier run.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        reason = "cannot open " + path.string() + ": " + std::strerror(errno);
        return Outcome::Unlockable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            reason = "the data folder " + folder.string() + " is in use by another copy of the game";
            return Outcome::InUse;
        }
        reason = "cannot lock " + path.string() + ": " + std::strerror(error);
        return Outcome::Unlockable;
    }
    if (_fd >= 0) ::close(_fd);
    _fd = fd;
    return Outcome::Held;
}

}  // namespace lexiburst::app
