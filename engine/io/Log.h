// The engine's debug log: printf-style lines on standard error, each prefixed with "tessel: ".
#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one line (a trailing newline is added when missing). Safe from any thread.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Sends finished lines (without prefix and newline) somewhere else, e.g. into a test's list;
// an empty function restores standard error. Set it before other threads start logging.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace engine
