// Runs a headless script against the running game: touches, keys, waits, shots and dumps.
// Coordinates are design units of the visible area, origin bottom-left.
#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {

class LineReader;
class Node;

class ScriptRunner {
  public:
    // Runs the file line by line; 0 on success. A bad line (unknown command, bad number,
    // missing file, a press that matches nothing) is reported on standard error as
    // "FILE:LINE: message" and ends the run with 2. When the game quits, the run ends with 0;
    // SIGTERM or SIGINT ends it within a frame with 128 plus the signal's number. The file
    // may be a pipe or a device; it is read a line at a time, and a line longer than
    // kMaxLine or a script longer than kMaxScript ends the run like a bad line.
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& sourceName);
    const std::string& lastError() const { return _error; }

    // How long `sync` waits in real time for background workers before it fails.
    void setSyncTimeoutSeconds(double seconds) { _syncTimeout = seconds; }

    // One frame of the director's interval.
    static void frame();
    // The front-most visible node matching "text=OK", "frame=x.png", "type=Sprite", "tag=18"
    // or "name=..."; null when none does (or the selector is malformed).
    static Node* findNode(const std::string& selector);

    // Script lines are short commands; a script is a few hundred of them.
    static constexpr size_t kMaxLine = 64 * 1024;
    static constexpr size_t kMaxScript = 16u << 20;

  private:
    int run(LineReader& reader, const std::string& sourceName);
    bool execute(const std::string& body);
    bool fail(const std::string& message);
    int stopped(const std::string& sourceName, int line);
    Vec2 toWorld(double x, double y) const;

    std::string _error;
    double _syncTimeout = 120;
};

}  // namespace engine
