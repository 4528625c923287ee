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
            if (line.size() <= ProtocolParser::MAX_LINE)
                line.push_back(static_cast<char>(ch));
            else
                tooLong = true;  // keep reading to the end of the line, storing nothing
        }
        if (ch == EOF && line.empty()) break;
        out.clear();
        if (tooLong)
            out.push_back("ERROR line too long");
        else
            running = session.handle(line, out);
        for (const auto& o : out) std::printf("%s\n", o.c_str());
        std::fflush(stdout);
        if (ch == EOF) break;
    }
    return 0;
}
