// Command-line parsing with checked numbers.
#include "engine/headless/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>

namespace engine {

// Turns the command line into plain fields on one process-wide object that other layers read
// later. parse walks the arguments once from left to right, stores each option as it meets it and
// stops at the first bad one; the checks on combinations come after the walk, so the order of
// options does not matter to them. A failed parse leaves the options before the bad one stored, so
// its result must be tested before the fields are used. The object is built on the first call to
// instance and lives until the program ends.
LaunchOptions& LaunchOptions::instance() {
    static LaunchOptions options;
    return options;
}

const char* LaunchOptions::usage() {
    return "usage: tessel [options]\n"
           "Five-in-a-row on a 13 x 13 board. Without options the game opens in a window.\n"
           "\n"
           "  --headless --script FILE  run without a display on a virtual clock, driven by FILE\n"
           "  --gallery                 show the engine gallery instead of the game\n"
           "  --game single|double      open a game of one or two players at once\n"
           "  --lang CODE               the language of the texts (zh, en, ja, ru, ar, ...)\n"
           "  --data-dir DIR            where settings and saved games live\n"
           "                            (default $XDG_DATA_HOME/tessel or ~/.local/share/tessel)\n"
           "  --seed N                  fix the random seed, so a run repeats exactly\n"
           "  --platform key=value,...  the platform side's answers: splash, banner, rate,\n"
           "                            about, more (0 or 1), age=TEXT, reward=ok|fail|none,\n"
           "                            exit=yes|no\n"
           "  --window WxH              the window size in pixels (default 450x800)\n"
           "  --help                    show this text and exit\n"
           "  --version                 show the version and exit\n";
}

// Looks up with find, since operator[] would add the key and cannot be used in a const method. A
// key given with nothing after its '=' counts as given: the result is then the empty string, not
// fallback.
std::string LaunchOptions::platformValue(const std::string& key,
                                         const std::string& fallback) const {
    auto it = platform.find(key);
    return it == platform.end() ? fallback : it->second;
}

namespace {
// Decimal digits only, and out is written only on success. A leading sign is refused first because
// strtoull accepts a minus and wraps the result: "-1" would come back as the largest unsigned
// value.
bool parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    // strtoull sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // end stops at the first character that is not part of the number, so "12px" fails here on its
    // 'p'.
    if (errno != 0 || !end || *end != '\0' || v > max) return false;
    out = v;
    return true;
}
}  // namespace

bool LaunchOptions::parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one. i is captured by reference, so the loop's own
        // step then passes over the value instead of reading it as an option.
        auto next = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--gallery") {
            gallery = true;
        } else if (a == "--game") {
            if (!next(game)) return false;
            if (game != "single" && game != "double") {
                error = "--game needs single or double";
                return false;
            }
        } else if (a == "--script") {
            if (!next(script)) return false;
        } else if (a == "--lang") {
            if (!next(lang)) return false;
            if (lang.size() < 2) {
                error = "--lang needs a language code such as en";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!next(dataDir)) return false;
            // Empty would mean the default folder: the player's real profile, not a test's.
            if (dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (a == "--seed") {
            std::string v;
            unsigned long long n = 0;
            if (!next(v)) return false;
            // The limit is the largest uint32_t, so the cast below loses nothing: 4294967296 is
            // refused instead of wrapping to 0.
            if (!parseUnsigned(v, 0xffffffffull, n)) {
                error = "--seed needs a number from 0 to 4294967295";
                return false;
            }
            // Tells "--seed 0" apart from no seed at all, as seed is 0 in both cases.
            hasSeed = true;
            seed = static_cast<uint32_t>(n);
        } else if (a == "--window") {
            std::string v;
            if (!next(v)) return false;
            // Splits at the first 'x': "450x800" gives 450 and 800, while "450x800x2" leaves
            // "800x2" for the height, which parseUnsigned refuses.
            size_t x = v.find('x');
            unsigned long long w = 0, h = 0;
            // Only what a display can show: a sliver of a window makes the visible area, and
            // every picture sized from it, enormous.
            if (x == std::string::npos || !parseUnsigned(v.substr(0, x), kMaxWindowSide, w) ||
                !parseUnsigned(v.substr(x + 1), kMaxWindowSide, h) || w < kMinWindowSide ||
                h < kMinWindowSide) {
                error = "--window needs WIDTHxHEIGHT, each from " + std::to_string(kMinWindowSide) +
                        " to " + std::to_string(kMaxWindowSide) + " pixels, such as 450x800";
                return false;
            }
            windowSize = Size(static_cast<float>(w), static_cast<float>(h));
            hasWindowSize = true;
        } else if (a == "--platform") {
            std::string v;
            if (!next(v)) return false;
            size_t start = 0;
            // The test is <= so that an empty tail is looked at too. With "a=1," the comma is at
            // 3, start becomes 4, which equals the size, and the empty pair is reported; with <
            // the trailing comma would pass unnoticed.
            while (start <= v.size()) {
                size_t comma = v.find(',', start);
                std::string pair =
                    v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                size_t eq = pair.find('=');
                if (eq == std::string::npos || eq == 0) {
                    error = "--platform needs key=value pairs, got '" + pair + "'";
                    return false;
                }
                // The pair is cut at its first '=', so a value may hold further ones but no comma.
                // A repeated key keeps its last value, and a second --platform adds to the same
                // map.
                platform[pair.substr(0, eq)] = pair.substr(eq + 1);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Help and the version answer at once, whatever else the line asks for.
    if (help || version) return true;
    // These checks need the whole line, so they wait until the loop has read every option.
    if (gallery && !game.empty()) {
        error = "--gallery and --game exclude each other";
        return false;
    }
    if (!script.empty() && !headless) {
        error = "--script needs --headless";
        return false;
    }
    // With nothing to drive it and nothing to show, a headless run would only stop at once.
    if (headless && script.empty()) {
        error = "--headless needs --script FILE";
        return false;
    }
    return true;
}

}  // namespace engine
