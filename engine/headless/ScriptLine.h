// One line of a headless script taken apart: its command and checked arguments, before any
// of it runs. Script files are outside input, so every part is checked here.
#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

struct ScriptLine {
    enum class Command { Tap, Down, Move, Up, Key, Wait, Sync, Shot, Dump, Press, Window };

    Command command = Command::Sync;
    // tap, down, move, up: the point in design units; press: fractions of the node's box;
    // window: the new width and height in pixels.
    double x = 0.5;
    double y = 0.5;
    KeyCode key = KeyCode::Unknown;
    int modifiers = 0;     // KeyModifier bits: "key ctrl+z", "key shift+tab"
    double seconds = 0;    // wait: from 0 to kMaxWait
    std::string argument;  // shot and dump: the file (empty: dump to standard output);
                           // press: the selector

    static constexpr double kMaxWait = 1e6;

    // A raw line without its comment ('#' to the end) and surrounding blanks; empty when
    // nothing is left to run.
    static std::string body(const std::string& rawLine);
    // Takes a non-empty body apart. False with a message in error: parts of the line in a
    // message are cut to a readable length.
    static bool parse(const std::string& body, ScriptLine& out, std::string& error);
    // Text as it goes into a message, in quotes: at most kQuoteLimit bytes of it, cut at a
    // character boundary and marked with "..." when longer.
    static std::string quoted(const std::string& text);
    static constexpr size_t kQuoteLimit = 80;
};

}  // namespace engine
