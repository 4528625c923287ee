// tessel-ai: the AI on the command line.
#include <cstdio>
#include <cstring>

#include "ai/TablesCommand.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: tessel-ai COMMAND [ARGS]\n"
                 "commands:\n%s",
                 tablesCommandUsage());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const char* command = argv[1];
    int rc = 2;
    if (std::strcmp(command, "tables") == 0)
        rc = runTablesCommand(argc - 2, argv + 2);
    else if (std::strcmp(command, "summary") == 0)
        rc = runSummaryCommand(argc - 2, argv + 2);
    return rc == 2 ? usage() : rc;
}
