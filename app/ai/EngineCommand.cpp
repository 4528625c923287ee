// Reads protocol lines from standard input, answers on standard output, one flush per line.
// Lines are read with a length cap, so a runaway input cannot grow memory.
#include "app/ai/EngineCommand.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/ai/Args.h"
#include "app/ai/EngineSession.h"

int EngineCommand::run(int argc, char** argv) {
    Args args;
    if (!args.parse(argc, argv, 2, {"level"})) return 2;
    long long level = LevelAI::FREE;
    if (!args.getInt("level", 0, 2, LevelAI::FREE, level)) return 2;
    EngineSession session(static_cast<int>(level));
    std::string line;
    std::vector<std::string> out;
    bool running = true;
    while (running) {
        line.clear();
        bool tooLong = false;
        int ch;
        while ((ch = std::getchar()) != EOF && ch != '\n') {
            // One byte more than a line may hold, so a break of "\r\n" still fits.
            if (line.size() <= ProtocolParser::MAX_LINE)
                line.push_back(static_cast<char>(ch));
            else
                tooLong = true;  // keep reading to the end of the line, storing nothing
        }
        if (ch == EOF && line.empty()) break;
        out.clear();
        // Also a line too long goes to the session: inside a BOARD block it is one of the
        // block's lines, and the block still gets its one answer at DONE.
        running = session.handle(line, out, tooLong);
        for (const auto& o : out) std::printf("%s\n", o.c_str());
        std::fflush(stdout);
        if (ch == EOF) break;
    }
    return 0;
}
