// Resource lookup, file reading and the crash-safe file replacement.
#include "engine/io/FileUtils.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/io/Log.h"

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

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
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
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        log("cannot write %s: %s", path.c_str(), std::strerror(errno));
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
    if (!exists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = buffer.str();
    return true;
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
    return true;
}

std::string FileUtils::writableDir() const {
    std::string dir;
    if (!_writableOverride.empty()) {
        dir = _writableOverride;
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
