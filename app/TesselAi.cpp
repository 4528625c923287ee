// tessel-ai: the AI on the command line. Each command is one line of the table below.
#include <cstdio>
#include <cstring>

#include "app/ai/BenchCommand.h"
#include "app/ai/BookCommand.h"
#include "app/ai/DemoCommand.h"
#include "app/ai/EngineCommand.h"
#include "app/ai/MatchCommand.h"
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
    {"bench", BenchCommand::run,
     "bench [--depth D]   search the fixed positions; prints the node signature"},
    {"book", BookCommand::run,
     "book check | verify [--depth D]   check the opening book, or deep-search its answers"},
    {"demo", DemoCommand::run, "demo [--a L] [--b L] [--seed S]   one game, shown move by move"},
    {"engine", EngineCommand::run,
     "engine [--level L]   the tournament text protocol on stdin/stdout"},
    {"match", MatchCommand::run,
     "match --a L --b L --games N [--seed S] [--size 13]   games between two levels"},
    {"tables", tables, nullptr},
    {"summary", summary, nullptr},
};

int usage() {
    std::fprintf(stderr, "usage: tessel-ai COMMAND [ARGS]\ncommands:\n");
    for (const auto& c : kCommands)
        if (c.help) std::fprintf(stderr, "  %s\n", c.help);
    std::fprintf(stderr, "%s", tablesCommandUsage());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (const auto& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) {
            const int rc = c.run(argc, argv);
            return rc == 2 ? usage() : rc;
        }
    return usage();
}
