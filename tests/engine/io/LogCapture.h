// Collects the engine's log lines for as long as it lives, so a test can check what was said.
#pragma once

#include <string>
#include <vector>

#include "engine/io/Log.h"

class LogCapture {
  public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    std::vector<std::string> lines;
};
