// The capped line reader: a small buffer refilled by read(), polled when nothing is there.
#include "engine/io/LineReader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/FileUtils.h"

namespace engine {

LineReader::~LineReader() {
    if (_fd >= 0) ::close(_fd);
}

bool LineReader::open(const std::string& path, std::string& error) {
    // O_NONBLOCK: a FIFO opened for reading would otherwise wait inside open() for a writer,
    // where no stop signal can reach the program.
    _fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (_fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info;
    bool statOk = ::fstat(_fd, &info) == 0;
    if (!statOk || S_ISDIR(info.st_mode)) {
        error = statOk ? "is a folder" : std::strerror(errno);
        ::close(_fd);
        _fd = -1;
        return false;
    }
    _fifo = S_ISFIFO(info.st_mode);
    return true;
}

void LineReader::openText(const std::string& text) {
    _fromText = true;
    _buffer = text;
    _pos = 0;
    _eof = true;
}

bool LineReader::fill(std::string& error, Result& result) {
    if (_eof) return false;
    // Keep only what is not handed out yet.
    _buffer.erase(0, _pos);
    _pos = 0;
    char chunk[4096];
    for (;;) {
        ssize_t n = ::read(_fd, chunk, sizeof chunk);
        if (n > 0) {
            _buffer.append(chunk, static_cast<size_t>(n));
            _total += static_cast<size_t>(n);
            return true;
        }
        bool wait = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (n == 0) {
            // A named pipe reads as ended also while no writer has opened it yet; the end
            // has come once poll reports the hang-up of a writer that was there.
            if (!_fifo) {
                _eof = true;
                return false;
            }
            struct pollfd p {};
            p.fd = _fd;
            p.events = POLLIN;
            int ready = ::poll(&p, 1, 0);
            if (ready > 0 && (p.revents & POLLHUP) && !(p.revents & POLLIN)) {
                _eof = true;
                return false;
            }
            wait = ready == 0;
            if (!wait) continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (wait) {
            struct pollfd p {};
            p.fd = _fd;
            p.events = POLLIN;
            ::poll(&p, 1, 100);
            if (FileUtils::stopRequested()) {
                error = "stopped while waiting for input";
                result = Result::Stopped;
                return false;
            }
            continue;
        }
        error = std::string("cannot read: ") + std::strerror(errno);
        result = Result::Failed;
        return false;
    }
}

LineReader::Result LineReader::next(std::string& line, std::string& error) {
    for (;;) {
        size_t end = _buffer.find('\n', _pos);
        size_t length = (end == std::string::npos ? _buffer.size() : end) - _pos;
        if (length > _maxLine) {
            error = "line longer than " + std::to_string(_maxLine) + " bytes";
            return Result::TooLong;
        }
        if (end != std::string::npos) {
            line.assign(_buffer, _pos, length);
            _pos = end + 1;
            return Result::Line;
        }
        if (!_fromText && _total > _maxTotal) {
            error = "more than " + std::to_string(_maxTotal) + " bytes of script";
            return Result::TooMuch;
        }
        Result failure = Result::End;
        if (_fromText || !fill(error, failure)) {
            if (failure != Result::End) return failure;
            if (_pos < _buffer.size()) {
                line.assign(_buffer, _pos, std::string::npos);
                _pos = _buffer.size();
                return Result::Line;
            }
            return Result::End;
        }
    }
}

}  // namespace engine
