// Reads a text a line at a time from a file, a pipe or a device, holding at most one line in
// memory: a line longer than its cap, or a stream longer than its cap, ends the reading with
// a reason instead of growing without end (/dev/zero, an endless pipe). Waiting for a slow
// writer gives up when a stop was asked for (FileUtils::setStopCheck).
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class LineReader {
  public:
    enum class Result { Line, End, TooLong, TooMuch, Failed, Stopped };

    LineReader(size_t maxLine, size_t maxTotal) : _maxLine(maxLine), _maxTotal(maxTotal) {}
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Opens path without blocking (a pipe with no writer yet is waited on in next()). False,
    // with the reason in error, when it cannot be opened or is a folder.
    bool open(const std::string& path, std::string& error);
    // Reads from the text given instead of a file.
    void openText(const std::string& text);

    // The next line, without its break (a last line without one counts too). error holds
    // the reason for anything but Line and End.
    Result next(std::string& line, std::string& error);

  private:
    bool fill(std::string& error, Result& result);

    size_t _maxLine;
    size_t _maxTotal;
    int _fd = -1;
    bool _fromText = false;
    bool _eof = false;
    bool _fifo = false;   // a pipe: its end is the writer's hang-up
    std::string _buffer;  // read but not yet handed out
    size_t _pos = 0;
    size_t _total = 0;  // bytes read so far
};

}  // namespace engine
