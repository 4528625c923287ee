// The debug log: formats into one buffer so concurrent lines never interleave.
#include "engine/io/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {
// The sink lives in a function-local static, so it is constructed on first use and a log call from
// another file's static initialiser finds it ready.
std::function<void(const std::string&)>& sinkFunction() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void log(const char* fmt, ...) {
    if (!fmt) return;
    char small[512];
    va_list args;
    va_start(args, fmt);
    va_list again;
    // The first vsnprintf uses up args; the second pass for a long line needs its own copy.
    va_copy(again, args);
    int needed = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string line;
    // A negative result is a formatting error; the raw format string is logged so the message is
    // not lost.
    if (needed < 0) {
        line = fmt;
    } else if (static_cast<size_t>(needed) < sizeof small) {
        line.assign(small, static_cast<size_t>(needed));
    } else {
        // One byte more for the terminating NUL: 600 characters need 601 bytes.
        std::vector<char> big(static_cast<size_t>(needed) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, again);
        line.assign(big.data(), static_cast<size_t>(needed));
    }
    va_end(again);
    while (!line.empty() && line.back() == '\n') line.pop_back();

    auto& sink = sinkFunction();
    if (sink) {
        sink(line);
        return;
    }
    std::string out = "tessel: " + line + "\n";
    std::fwrite(out.data(), 1, out.size(), stderr);
}

void setLogSink(std::function<void(const std::string& line)> sink) {
    sinkFunction() = std::move(sink);
}

}  // namespace engine
