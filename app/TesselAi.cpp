// tessel-ai: the AI on the command line. Each command is one line of the table below.
// Started under a name that begins with pbrain- (the installed pbrain-tessel link), it is the
// engine command alone, as gomoku tournament managers expect of an engine's file.
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/ai/AnalyseCommand.h"
#include "app/ai/BenchCommand.h"
#include "app/ai/BookCommand.h"
#include "app/ai/DemoCommand.h"
#include "app/ai/EngineCommand.h"
#include "app/ai/MatchCommand.h"
#include "app/ai/ReplayCommand.h"
#include "app/ai/TablesCommand.h"

namespace {

struct Command {
    const char* name;
    int (*run)(int argc, char** argv);  // gets the whole command line
    const char* help;                   // null: the command's usage comes from elsewhere
};

int tables(int argc, char** argv) {
    return runTablesCommand(argc - 2, argv + 2);
}
int summary(int argc, char** argv) {
    return runSummaryCommand(argc - 2, argv + 2);
}

const Command kCommands[] = {
    {"analyse", AnalyseCommand::run,
     "analyse [MOVES | HISTORY-LINE | -] [--level 1|2 | --time MS]   the strong AI's best move,\n"
     "      value, principal line and forced wins for the side to move (moves like \"h7 g8\";\n"
     "      none or - reads standard input; default --level 2)"},
    {"bench", BenchCommand::run,
     "bench [--depth D]   search the fixed positions; prints the node signature"},
    {"book", BookCommand::run,
     "book check | verify [--depth D]   check the opening book, or deep-search its answers"},
    {"demo", DemoCommand::run, "demo [--a L] [--b L] [--seed S]   one game, shown move by move"},
    {"engine", EngineCommand::run,
     "engine [--level L]   the tournament text protocol on stdin/stdout"},
    {"match", MatchCommand::run,
     "match --a L --b L --games N [--seed S] [--size 13]   games between two levels"},
    {"replay", ReplayCommand::run, "replay MOVES | HISTORY-LINE | -   the board after every move"},
    {"tables", tables, nullptr},
    {"summary", summary, nullptr},
};

// The whole usage: on stdout when asked for, on stderr after a mistake.
int usage(std::FILE* f, int status) {
    std::fprintf(
        f, "usage: tessel-ai COMMAND [ARGS]   (tessel-ai COMMAND --help for one)\ncommands:\n");
    for (const auto& c : kCommands)
        if (c.help) std::fprintf(f, "  %s\n", c.help);
    std::fprintf(f, "%s", tablesCommandUsage());
    return status;
}

bool isHelp(const char* a) {
    return std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0;
}

// Tournament managers find engines by the file name's prefix and start them with nothing on
// the command line.
bool startedAsEngine(const char* argv0) {
    const char* slash = std::strrchr(argv0, '/');
    const char* name = slash ? slash + 1 : argv0;
    return std::strncmp(name, "pbrain-", 7) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // pbrain-tessel [ARGS] runs as tessel-ai engine [ARGS] would.
    std::vector<char*> engineArgs;
    if (argc >= 1 && startedAsEngine(argv[0])) {
        static char engineName[] = "engine";
        engineArgs.assign(argv, argv + argc);
        engineArgs.insert(engineArgs.begin() + 1, engineName);
        engineArgs.push_back(nullptr);
        argc += 1;
        argv = engineArgs.data();
    }
    if (argc < 2) return usage(stderr, 2);
    if (isHelp(argv[1]) || std::strcmp(argv[1], "help") == 0) return usage(stdout, 0);
    for (const auto& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) {
            for (int i = 2; i < argc; ++i)
                if (isHelp(argv[i])) {
                    // Help is no mistake: the command's usage on stdout, status 0.
                    if (c.help)
                        std::printf("usage: tessel-ai %s\n", c.help);
                    else
                        std::printf("usage:\n%s", tablesCommandUsage());
                    return 0;
                }
            const int rc = c.run(argc, argv);
            if (rc == 2) {
                // After the command's own line on what was wrong: its usage, not everyone's.
                if (c.help)
                    std::fprintf(stderr, "usage: tessel-ai %s\n", c.help);
                else
                    std::fprintf(stderr, "usage:\n%s", tablesCommandUsage());
            }
            return rc;
        }
    std::fprintf(stderr, "unknown command '%s'\n", argv[1]);
    return usage(stderr, 2);
}
