// tessel-ai: the AI on the command line. Each command is one line of the table below.
#include <cstdio>
#include <cstring>

#include "ai/BookCommand.h"
#include "ai/EngineCommand.h"
#include "ai/MatchCommand.h"

namespace {

struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* help;
};

const Command kCommands[] = {
    {"book", BookCommand::run,
     "book check | verify [--depth D]   check the opening book, or deep-search its answers"},
    {"engine", EngineCommand::run,
     "engine [--level L]   the tournament text protocol on stdin/stdout"},
    {"match", MatchCommand::run,
     "match --a L --b L --games N [--seed S] [--size 13]   games between two levels"},
};

int usage() {
    std::fprintf(stderr, "usage: tessel-ai COMMAND [ARGS]\ncommands:\n");
    for (const auto& c : kCommands) std::fprintf(stderr, "  %s\n", c.help);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (const auto& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(argc, argv);
    return usage();
}
