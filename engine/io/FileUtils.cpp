// Resource lookup, file reading and the crash-safe file replacement.
#include "engine/io/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/io/Log.h"

#ifdef TESSEL_WEB
#include <emscripten.h>

// The page keeps the player's data in the browser's persistent storage: a folder mounted
// from IndexedDB (tools/web/pre.js), copied there after each write. The page says "saved"
// only once that copy has completed. The page's script lives on the main thread.
#define tessel_web_persist()                              \
    MAIN_THREAD_ASYNC_EM_ASM({                            \
        if (Module.tesselPersist) Module.tesselPersist(); \
    })
#endif

#ifdef TESSEL_WEB
constexpr const char* kWebDataDir = "/data";  // the persistent folder the page mounts
#else
constexpr const char* kWebDataDir = nullptr;
#endif

#ifndef TESSEL_INSTALL_DATA_DIR
#define TESSEL_INSTALL_DATA_DIR "/usr/local/share/tessel"
#endif

namespace engine {

namespace {

std::string withSlash(const std::string& dir) {
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + "/";
}

std::string parentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool (*g_stopCheck)() = nullptr;

// Waits up to a tenth of a second for fd to be ready; false once a stop was asked for.
bool waitReady(int fd, short events) {
    struct pollfd p {};
    p.fd = fd;
    p.events = events;
    ::poll(&p, 1, 100);
    if (FileUtils::stopRequested()) {
        errno = EINTR;
        return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // A pipe opened without blocking that is full: wait for its reader, not for ever.
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitReady(fd, POLLOUT)) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// path + ".tmp." and a part no other writer picks: this process, a counter, the clock.
std::string uniqueName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    unsigned long long stamp = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char part[64];
    std::snprintf(part, sizeof part, ".tmp.%ld.%u.%llx", static_cast<long>(::getpid()),
                  counter.fetch_add(1), stamp & 0xffffffull);
    return path + part;
}

bool writeInPlace(const std::string& path, const std::string& data) {
    // Without blocking: opening a pipe for writing would otherwise wait for a reader for ever.
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) {
            log("cannot write %s: it is a pipe nobody reads", path.c_str());
        } else {
            log("cannot write %s: %s", path.c_str(), std::strerror(errno));
        }
        return false;
    }
    bool ok = writeAll(fd, data);
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) log("cannot write %s: %s", path.c_str(), std::strerror(error));
    return ok;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() {
#ifdef TESSEL_WEB
    // The page's preloaded resource tree.
    _searchPaths.push_back("/tessel/");
    return;
#endif
    std::string exeDir = executableDir();
    if (!exeDir.empty()) _searchPaths.push_back(withSlash(exeDir));
    _searchPaths.push_back(withSlash(TESSEL_INSTALL_DATA_DIR));
}

void FileUtils::addSearchPath(const std::string& dir, bool front) {
    std::string path = withSlash(dir.empty() ? "." : dir);
    // A root listed twice would only be searched twice; adding it again moves it.
    _searchPaths.erase(std::remove(_searchPaths.begin(), _searchPaths.end(), path),
                       _searchPaths.end());
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), path);
    } else {
        _searchPaths.push_back(path);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) {
    _searchPaths.clear();
    for (const std::string& dir : dirs) addSearchPath(dir);
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (name.empty()) return std::string();
    if (name[0] == '/') return exists(name) ? name : std::string();
    for (const std::string& dir : _searchPaths) {
        std::string candidate = dir + name;
        if (exists(candidate)) return candidate;
    }
    return std::string();
}

bool FileUtils::exists(const std::string& path) const {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::isDirectory(const std::string& path) const {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::readText(const std::string& path, std::string& out) const {
    std::string why;
    ReadResult result = readFile(path, out, kMaxReadText, &why);
    if (result == ReadResult::NotRegular || result == ReadResult::TooLarge)
        log("not reading %s: %s", path.c_str(), why.c_str());
    return result == ReadResult::Ok;
}

FileUtils::ReadResult FileUtils::readFile(const std::string& path, std::string& out, size_t limit,
                                          std::string* why) const {
    auto fail = [&](ReadResult result, const std::string& reason) {
        if (why) *why = reason;
        return result;
    };
    if (path.empty()) return fail(ReadResult::Missing, "no file name");
    // O_NONBLOCK: opening a pipe for reading would wait for a writer. The type is checked
    // on the descriptor itself, so nothing can be swapped in between the check and the read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        return fail(error == ENOENT ? ReadResult::Missing : ReadResult::Failed,
                    std::strerror(error));
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        return fail(ReadResult::Failed, std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(ReadResult::NotRegular,
                    S_ISDIR(info.st_mode) ? "it is a folder" : "it is no regular file");
    }
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        ::close(fd);
        return fail(ReadResult::TooLarge,
                    std::to_string(info.st_size) + " bytes, more than " + std::to_string(limit));
    }
    // Reads one byte past the size found, so a file growing meanwhile is still held to limit.
    std::string text;
    text.resize(static_cast<size_t>(info.st_size) + 1);
    size_t done = 0;
    for (;;) {
        if (done == text.size()) {
            if (text.size() > limit) break;
            text.resize(std::min(limit + 1, text.size() * 2 + 4096));
        }
        ssize_t n = ::read(fd, &text[done], text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            return fail(ReadResult::Failed, std::strerror(error));
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (done > limit)
        return fail(ReadResult::TooLarge,
                    "it grew past " + std::to_string(limit) + " bytes while read");
    text.resize(done);
    out.swap(text);
    return ReadResult::Ok;
}

bool FileUtils::isTemporaryName(const std::string& entry, const std::string& name, long& pid) {
    // name + ".tmp." + PID + "." + N + "." + HEX, as uniqueName writes it: decimal numbers
    // without leading zeros, lower-case hex.
    const std::string head = name + ".tmp.";
    if (name.empty() || entry.compare(0, head.size(), head) != 0) return false;
    size_t at = head.size();
    auto decimal = [&](unsigned long long& value) {
        size_t start = at;
        value = 0;
        while (at < entry.size() && entry[at] >= '0' && entry[at] <= '9' && at - start < 19)
            value = value * 10 + static_cast<unsigned>(entry[at++] - '0');
        size_t digits = at - start;
        return digits > 0 && !(digits > 1 && entry[start] == '0');
    };
    unsigned long long number = 0, counter = 0;
    if (!decimal(number) || number == 0 || number > 0x7fffffffull) return false;
    if (at >= entry.size() || entry[at++] != '.') return false;
    if (!decimal(counter) || at >= entry.size() || entry[at++] != '.') return false;
    size_t hexStart = at;
    while (at < entry.size() &&
           ((entry[at] >= '0' && entry[at] <= '9') || (entry[at] >= 'a' && entry[at] <= 'f')))
        ++at;
    if (at != entry.size() || at == hexStart || at - hexStart > 16) return false;
    pid = static_cast<long>(number);
    return true;
}

int FileUtils::removeLeftoverTemporaries(const std::string& dir, const std::string& name) {
#ifdef TESSEL_WEB
    (void)dir;
    (void)name;
    return 0;
#else
    std::string folder = withSlash(dir.empty() ? "." : dir);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return 0;
    int removed = 0;
    while (struct dirent* item = ::readdir(listing)) {
        std::string entry = item->d_name;
        long pid = 0;
        if (!isTemporaryName(entry, name, pid)) continue;
        std::string path = folder + entry;
        struct stat info;
        // A link, a folder or another user's file under our pattern is not ours to remove.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::getuid())
            continue;
        // A writer still running (this one included) owns its file. EPERM: a process of
        // another user lives under that number, so it is not gone either.
        if (pid == static_cast<long>(::getpid()) || ::kill(static_cast<pid_t>(pid), 0) == 0 ||
            errno != ESRCH)
            continue;
        if (::unlink(path.c_str()) == 0) {
            ++removed;
            log("removed %s, left by a write that was cut short", path.c_str());
        }
    }
    ::closedir(listing);
    return removed;
#endif
}

void FileUtils::setStopCheck(bool (*check)()) {
    g_stopCheck = check;
}

bool FileUtils::stopRequested() {
    return g_stopCheck && g_stopCheck();
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data,
                                    bool durable) const {
    if (path.empty()) return false;
    struct stat target;
    bool special = path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0;
    if (special || (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))) {
        // A device, a pipe or /dev/stdout (a link, maybe to a file) cannot be replaced, only
        // written to.
        return writeInPlace(path, data);
    }
    // A fresh name, created exclusively and without following a link: a stale file or link
    // left where the temporary file goes can never be written through.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = uniqueName(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        log("cannot write %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data) && (!durable || ::fsync(fd) == 0);
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        log("cannot write %s: %s", temp.c_str(), std::strerror(error));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        log("cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Earlier versions wrote to path + ".tmp"; one left by a crash only confuses a reader.
    // unlink never follows a link, and a directory there stays.
    struct stat stale;
    std::string oldTemp = path + ".tmp";
    if (::lstat(oldTemp.c_str(), &stale) == 0 && !S_ISDIR(stale.st_mode)) ::unlink(oldTemp.c_str());
    if (!durable) return true;
    // The rename itself lives in the directory; sync it so the new name survives power loss.
    int dirFd = ::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
#ifdef TESSEL_WEB
    tessel_web_persist();
#endif
    return true;
}

std::string FileUtils::writableDir() const {
    std::string dir;
    if (!_writableOverride.empty()) {
        dir = _writableOverride;
    } else if (kWebDataDir != nullptr) {
        dir = kWebDataDir;
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg && xdg[0] == '/') {
            // Relative values are invalid by the desktop rules and ignored.
            dir = std::string(xdg) + "/tessel";
        } else {
            const char* home = std::getenv("HOME");
            std::string homeDir = home && home[0] ? home : "";
            if (homeDir.empty()) {
                struct passwd* entry = ::getpwuid(::getuid());
                if (entry && entry->pw_dir) homeDir = entry->pw_dir;
            }
            if (homeDir.empty()) {
                log("no home directory: nowhere to keep the player's data");
                return std::string();
            }
            dir = homeDir + "/.local/share/tessel";
        }
    }
    if (!makeDirectories(dir)) {
        log("cannot create the data directory %s: %s", dir.c_str(), std::strerror(errno));
        return std::string();
    }
    return withSlash(dir);
}

void FileUtils::setWritableDir(const std::string& dir) {
    _writableOverride = dir;
}

bool FileUtils::makeDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    std::string path;
    size_t pos = 0;
    while (pos != std::string::npos) {
        size_t next = dir.find('/', pos + 1);
        path = dir.substr(0, next);
        pos = next;
        if (path.empty() || path == "/") continue;
        if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat info;
    return ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileUtils::executableDir() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    buffer[n] = '\0';
    return parentOf(buffer);
}

}  // namespace engine
