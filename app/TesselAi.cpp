// tessel-ai: the AI on the command line.
#include <cstdio>
#include <cstring>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: tessel-ai COMMAND [ARGS]\n"
                 "commands:\n"
                 "  summary          a short summary of the AI's line tables\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    (void)argv;
    return usage();
}
