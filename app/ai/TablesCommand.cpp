// The `tables` and `summary` commands: the strong AI's line tables as text, for diffing against
// the rules and for a quick look at how the levels spread.
#include "app/ai/TablesCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "rules/AIVazeru.h"

namespace {

// Prints the strong AI's line tables as text, either entry by entry or as counts per value. Both
// commands take the arguments left after the command's own name, initialise AIVazeru before
// reading any table, build the whole output in one string and hand it to writeAll. They return 0
// on success, 1 when the final flush fails and 2 for arguments they do not accept.
void writeAll(const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), stdout);
}

}  // namespace

const char* tablesCommandUsage() {
    return "  tables           every pattern pair: own other STATUS1 RANK[class] PRIOR\n"
           "  tables status4   every combined index: i STATUS4[i]\n"
           "  summary          a short summary of the AI's line tables\n";
}

int runTablesCommand(int argc, char** argv) {
    AIVazeru::init();
    AIVazeru::initExact5();
    std::string out;
    // Five ints of at most 11 characters, four spaces, a newline and the terminator come to 61
    // bytes, so no row can be cut short.
    char line[64];
    if (argc == 0) {
        out.reserve(65536 * 16);
        for (int o = 0; o < 256; ++o)
            for (int p = 0; p < 256; ++p) {
                // The rank is reached in two steps: the pair selects a class in LINE_CLASS, and
                // the class selects the value in RANK.
                std::snprintf(line, sizeof line, "%d %d %d %d %d\n", o, p, STATUS1[o][p],
                              AIVazeru::RANK[AIVazeru::LINE_CLASS[o][p]], AIVazeru::PRIOR[o][p]);
                out += line;
            }
    } else if (argc == 1 && std::strcmp(argv[0], "status4") == 0) {
        for (int i = 0; i < 10000; ++i) {
            std::snprintf(line, sizeof line, "%d %d\n", i, AIVazeru::STATUS4[i]);
            out += line;
        }
    } else {
        return 2;
    }
    writeAll(out);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int runSummaryCommand(int argc, char** /*argv*/) {
    if (argc != 0) return 2;
    AIVazeru::init();
    AIVazeru::initExact5();
    // The values themselves serve as indices here, so line levels must stay within 0 to 9 and
    // combined levels within 0 to 8. Priorities and ranks have no such small range and are counted
    // in maps, which also list them in ascending order.
    int status1[10] = {}, status4[9] = {};
    std::map<int, int> prior, rank;
    for (int o = 0; o < 256; ++o)
        for (int p = 0; p < 256; ++p) {
            status1[STATUS1[o][p]] += 1;
            prior[AIVazeru::PRIOR[o][p]] += 1;
            rank[AIVazeru::RANK[AIVazeru::LINE_CLASS[o][p]]] += 1;
        }
    for (unsigned char s : AIVazeru::STATUS4) status4[s] += 1;

    std::string out = "Line tables of the strong AI (65536 pattern pairs)\n\nline threat level:";
    char buf[96];
    for (int v = 0; v < 10; ++v) {
        std::snprintf(buf, sizeof buf, "  %d:%d", v, status1[v]);
        out += buf;
    }
    out += "\ncombined level (10000 entries):";
    for (int v = 0; v < 9; ++v) {
        std::snprintf(buf, sizeof buf, "  %d:%d", v, status4[v]);
        out += buf;
    }
    out += "\ncandidate priority:";
    for (auto& [v, n] : prior) {
        std::snprintf(buf, sizeof buf, "  %d:%d", v, n);
        out += buf;
    }
    int lo = AIVazeru::RANK[0], hi = AIVazeru::RANK[0];
    for (int r : AIVazeru::RANK) {
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    // The range covers the whole RANK array, while the step count covers the distinct values that
    // some pattern pair reaches.
    std::snprintf(buf, sizeof buf, "\nline classes: %d, line values %d..%d in %zu steps\n",
                  AIVazeru::LINE_CLASSES, lo, hi, rank.size());
    out += buf;
    writeAll(out);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
