// Line file: O_APPEND writes of whole lines, fsync, and a reader that drops torn tails.
#include "engine/io/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/Log.h"

namespace engine {

namespace {

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void syncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool LineFile::append(const std::string& path, const std::string& line) {
    if (line.find_first_of(std::string("\n\r\0", 3)) != std::string::npos) {
        log("line file: a line with a line break or a NUL is not written to %s", path.c_str());
        return false;
    }
    if (line.size() > kMaxLine) {
        log("line file: a line of %zu bytes is too long for %s", line.size(), path.c_str());
        return false;
    }
    struct stat before;
    bool existed = ::stat(path.c_str(), &before) == 0;
    // Read and write: the last byte is read back to find a torn line.
    // Without blocking: a pipe put under the name is refused below, never waited on.
    int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                    0644);
    if (fd < 0) {
        log("line file: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log("line file: %s is no plain file; nothing is written", path.c_str());
        ::close(fd);
        return false;
    }
    std::string text;
    text.reserve(line.size() + 2);
    if (st.st_size > 0) {
        char last = '\n';
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') {
            log("line file: %s ends in a torn line; it stays apart from the new one", path.c_str());
            text += '\n';
        }
    }
    text += line;
    text += '\n';
    // One write: a kill lands before it or after it, never inside a line of a local file.
    bool ok = writeAll(fd, text.data(), text.size());
    if (ok && ::fsync(fd) != 0) ok = false;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        log("line file: cannot append to %s: %s", path.c_str(), std::strerror(err));
        return false;
    }
    if (!existed) syncFolderOf(path);
    return true;
}

bool LineFile::readLines(const std::string& path, std::vector<std::string>& out,
                         std::vector<int>* numbers) {
    out.clear();
    if (numbers) numbers->clear();
    // O_NONBLOCK and the type checked on the descriptor: a pipe under the name is refused
    // at once instead of waiting for a writer that never comes.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        log("line file: cannot read %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        log("line file: %s is no plain file; not read", path.c_str());
        ::close(fd);
        return false;
    }
    // Line by line through a small buffer: an oversized line is counted, never held whole.
    std::string line;
    bool oversized = false;
    int number = 0;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            log("line file: reading %s failed: %s", path.c_str(), std::strerror(errno));
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            char ch = buffer[i];
            if (ch != '\n') {
                if (line.size() < kMaxLine) {
                    line += ch;
                } else {
                    oversized = true;
                }
                continue;
            }
            ++number;
            if (oversized) {
                log("line file: %s line %d is longer than %zu bytes; skipped", path.c_str(), number,
                    kMaxLine);
            } else {
                out.push_back(line);
                if (numbers) numbers->push_back(number);
            }
            line.clear();
            oversized = false;
        }
    }
    ::close(fd);
    if (!line.empty() || oversized) {
        // The tail of an append cut short: no line break after it.
        log("line file: %s line %d is torn (no line break); skipped", path.c_str(), number + 1);
    }
    return true;
}

}  // namespace engine
