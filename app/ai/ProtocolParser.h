// Reads one line of the tournament engine protocol into a command, with no I/O, so that it
// can be fuzzed. It checks the form of a line only; what the line means in the current state
// of a game is the session's business.
#pragma once

#include <string>

struct ProtocolLine {
    enum Kind {
        EMPTY,     // a blank line: ignored
        START,     // START n: size in `a`
        BEGIN,     // BEGIN
        TURN,      // TURN x,y: cell in a, b
        BOARD,     // BOARD: stone lines follow until DONE
        DONE,      // DONE
        STONE,     // x,y,c inside BOARD: cell in a, b, field in c
        INFO,      // INFO key value: key lower-cased, number in `value` when it is one
        TAKEBACK,  // TAKEBACK x,y
        RESTART,   // RESTART
        ABOUT,     // ABOUT
        END,       // END
        BAD,       // anything else: `error` says why
    };
    Kind kind = EMPTY;
    int a = 0, b = 0, c = 0;
    std::string key;
    std::string text;     // INFO's value as written
    long long value = 0;  // INFO's value as a number (fractions rounded), when valueIsNumber
    bool valueIsNumber = false;
    bool stoneLike = false;  // a BAD line that was meant as a stone line "x,y,c"
    bool tooLong = false;    // a BAD line longer than MAX_LINE
    std::string error;
};

class ProtocolParser {
  public:
    // Longest line the protocol needs, not counting its break ("\n" or "\r\n"); longer
    // lines are refused, not read further.
    static constexpr size_t MAX_LINE = 1024;
    static ProtocolLine parse(const std::string& line);
    // The BAD line for a line longer than MAX_LINE (also one its reader cut short).
    static ProtocolLine tooLong();
};
