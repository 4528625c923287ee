// Command-line options of the tessel-ai commands.
#include "app/ai/Args.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Sorts a command's arguments into named values and bare words, which the getters then look up, so
// parsing has to come first. Values stay text until getInt converts them, so a malformed number
// passes parsing and is reported only when read. A failed parse keeps what it had stored before
// the bad argument.
bool Args::parse(int argc, char** argv, int first, const std::vector<std::string>& known,
                 const std::vector<std::string>& flags, bool takesWords) {
    for (int i = first; i < argc; ++i) {
        const std::string a = argv[i];
        // A lone "-" or "--" fails this test and counts as a bare word.
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            const std::string name = a.substr(2);
            if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
                values[name] = "1";
                continue;
            }
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                std::fprintf(stderr, "unknown option %s\n", a.c_str());
                return false;
            }
            if (i + 1 >= argc) {
                std::fprintf(stderr, "option %s needs a value\n", a.c_str());
                return false;
            }
            // The next argument is taken whatever it looks like; a repeated option keeps its last
            // value.
            values[name] = argv[++i];
        } else if (takesWords) {
            positional.push_back(a);
        } else {
            std::fprintf(stderr, "unexpected argument '%s'\n", a.c_str());
            return false;
        }
    }
    return true;
}

bool Args::getInt(const std::string& name, long long lo, long long hi, long long def,
                  long long& out) const {
    auto it = values.find(name);
    if (it == values.end()) {
        // The default skips the range check: analyse passes 0 for a time limited to 1..3600000,
        // meaning none given.
        out = def;
        return true;
    }
    const char* s = it->second.c_str();
    char* end = nullptr;
    // strtoll signals overflow through errno but never clears it.
    errno = 0;
    const long long v = std::strtoll(s, &end, 10);
    if (errno != 0 || end == s || *end != '\0' || v < lo || v > hi) {
        std::fprintf(stderr, "--%s wants a whole number from %lld to %lld, not '%s'\n",
                     name.c_str(), lo, hi, s);
        return false;
    }
    out = v;
    return true;
}

std::string Args::get(const std::string& name, const std::string& def) const {
    auto it = values.find(name);
    return it == values.end() ? def : it->second;
}
