// Script lines: splitting, the commands' arguments, numbers checked for range.
#include "engine/headless/ScriptLine.h"

#include "engine/headless/LaunchOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// Takes one script line apart and checks it without running anything. body removes the comment and
// the outer blanks; parse splits the rest into words, picks the command from the first one and
// fills a ScriptLine with numbers that have already passed their checks. Each command's branch
// ends the parse itself, either with true or with a message in error, and the fields of out are
// meant for use only after true.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// Text of blanks alone returns early, since substr throws when its start is npos.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool parseNumber(const std::string& token, double& out) {
    if (token.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(token.c_str(), &end);
    // strtod reads "nan" and "inf" without an error, and nan would slip through range tests such
    // as seconds < 0, so isfinite refuses both. An overflow such as 1e999 shows in errno, and a
    // tail as in "12px" shows in end.
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

std::string ScriptLine::quoted(const std::string& text) {
    if (text.size() <= kQuoteLimit) return "'" + text + "'";
    // text[cut] is the first byte left out, and it exists because the text is longer than the
    // limit. If a three-byte character sits at bytes 79 to 81, byte 80 is a continuation byte, so
    // cut steps back to 79 and the character is dropped whole.
    size_t cut = kQuoteLimit;
    // Back to the start of a UTF-8 character, so the message stays valid text.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "'" + text.substr(0, cut) + "...' (" + std::to_string(text.size()) + " bytes)";
}

std::string ScriptLine::body(const std::string& rawLine) {
    // The first '#' ends the line wherever it stands, inside a selector too, so a press cannot
    // look for text that contains one.
    size_t hash = rawLine.find('#');
    return trim(hash == std::string::npos ? rawLine : rawLine.substr(0, hash));
}

bool ScriptLine::parse(const std::string& body, ScriptLine& out, std::string& error) {
    std::vector<std::string> words = splitWords(body);
    if (words.empty()) {
        error = "empty line";
        return false;
    }
    const std::string& cmd = words[0];
    // Clears what an earlier line left in out and brings back the defaults; a press without at=
    // relies on x and y being 0.5, the middle of the box.
    out = ScriptLine();
    if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
        out.command = cmd == "tap"    ? Command::Tap
                      : cmd == "down" ? Command::Down
                      : cmd == "move" ? Command::Move
                                      : Command::Up;
        // The count is tested before words[1] and words[2] are read.
        if (words.size() != 3) {
            error = cmd + " needs X Y";
            return false;
        }
        if (!parseNumber(words[1], out.x) || !parseNumber(words[2], out.y)) {
            error = "bad number in " + quoted(body);
            return false;
        }
        return true;
    }
    if (cmd == "key") {
        out.command = Command::Key;
        if (words.size() != 2) {
            error = "key needs a NAME";
            return false;
        }
        // The chord has to be one word: "ctrl + z" would split into more words and fail the count
        // above.
        if (!parseKeyChord(words[1], out.key, out.modifiers)) {
            error = "unknown key " + quoted(words[1]);
            return false;
        }
        return true;
    }
    if (cmd == "wait") {
        out.command = Command::Wait;
        // The upper limit also bounds the number of frames the runner works out: at 60 frames a
        // second the longest wait is 60 million.
        if (words.size() != 2 || !parseNumber(words[1], out.seconds) || out.seconds < 0 ||
            out.seconds > kMaxWait) {
            error = "wait needs a number of seconds";
            return false;
        }
        return true;
    }
    if (cmd == "window") {
        // The window resized under the running screen, as a person drags its edge, turns
        // the phone or goes fullscreen.
        out.command = Command::Window;
        const double lo = LaunchOptions::kMinWindowSide, hi = LaunchOptions::kMaxWindowSide;
        // Whole numbers within these limits pass through the runner's casts to int and float
        // unchanged; 450.5 is refused, not rounded.
        if (words.size() != 3 || !parseNumber(words[1], out.x) || !parseNumber(words[2], out.y) ||
            out.x != std::floor(out.x) || out.y != std::floor(out.y) || out.x < lo || out.y < lo ||
            out.x > hi || out.y > hi) {
            error = "window needs W H, whole pixels from " + std::to_string(static_cast<int>(lo)) +
                    " to " + std::to_string(static_cast<int>(hi));
            return false;
        }
        return true;
    }
    if (cmd == "sync") {
        out.command = Command::Sync;
        if (words.size() != 1) {
            error = "sync takes no arguments";
            return false;
        }
        return true;
    }
    if (cmd == "shot") {
        out.command = Command::Shot;
        if (words.size() != 2) {
            error = "shot needs a FILE.png";
            return false;
        }
        out.argument = words[1];
        return true;
    }
    if (cmd == "dump") {
        out.command = Command::Dump;
        if (words.size() > 2) {
            error = "dump takes at most one FILE";
            return false;
        }
        if (words.size() == 2) out.argument = words[1];
        return true;
    }
    if (cmd == "press") {
        out.command = Command::Press;
        // Cut from the body and not from words, because a selector may hold blanks, as in "press
        // text=New Game". This needs the body to start with the command itself, which body() sees
        // to by trimming.
        std::string rest = trim(body.substr(cmd.size()));
        // The last " at=" counts, so the selector may contain the same letters earlier. "text=Play
        // at=0.25,0.5" leaves "text=Play" with x 0.25 and y 0.5. The fractions are not held to 0
        // to 1, so a point outside the box can be asked for.
        size_t at = rest.rfind(" at=");
        if (at != std::string::npos) {
            std::string fractions = rest.substr(at + 4);
            rest = trim(rest.substr(0, at));
            size_t comma = fractions.find(',');
            if (comma == std::string::npos || !parseNumber(fractions.substr(0, comma), out.x) ||
                !parseNumber(fractions.substr(comma + 1), out.y)) {
                error = "press: bad at=FX,FY " + quoted(fractions);
                return false;
            }
        }
        if (rest.empty()) {
            error = "press needs a SELECTOR";
            return false;
        }
        // Only emptiness is checked here; the key=value form of the selector is judged by
        // ScriptRunner::findNode when the line runs.
        out.argument = rest;
        return true;
    }
    error = "unknown command " + quoted(cmd);
    return false;
}

}  // namespace engine
