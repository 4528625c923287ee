// The data-folder lock: flock on the folder itself, so no lock file is ever left behind.
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/Log.h"

namespace engine {

namespace {
DataFolderLock::State g_state = DataFolderLock::State::None;
int g_fd = -1;
std::string g_folder;
}  // namespace

DataFolderLock::State DataFolderLock::acquire(const std::string& dir) {
    if (g_state != State::None) return g_state;
    g_folder = dir;
#ifdef TESSEL_WEB
    // The page's folder lives in one tab's memory; tabs settle who writes among themselves.
    g_state = State::Held;
    return g_state;
#else
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        log("data folder %s cannot be opened for its lock: %s", dir.c_str(), std::strerror(errno));
        g_state = State::Unlockable;
        return g_state;
    }
    // Never waits: a second copy is told at once rather than hanging until the first ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        g_fd = fd;
        g_state = State::Held;
        return g_state;
    }
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        log("the game is already open: another copy holds the data folder %s; this copy writes "
            "nothing there",
            dir.c_str());
        g_state = State::Elsewhere;
    } else {
        log("data folder %s takes no lock (%s); writing without one", dir.c_str(),
            std::strerror(error));
        g_state = State::Unlockable;
    }
    return g_state;
#endif
}

DataFolderLock::State DataFolderLock::state() {
    return g_state;
}

const std::string& DataFolderLock::folder() {
    return g_folder;
}

void DataFolderLock::reset() {
    if (g_fd >= 0) ::close(g_fd);
    g_fd = -1;
    g_state = State::None;
    g_folder.clear();
}

}  // namespace engine
