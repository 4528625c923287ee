// Feeds arbitrary bytes, line by line, to the protocol parser and to a whole session with the
// quick level-0 AI: nothing may crash, hang or leave the board and the AI apart.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ai/EngineSession.h"
#include "app/ai/ProtocolParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EngineSession session(0);
    std::vector<std::string> out;
    std::string line;
    auto feed = [&] {
        ProtocolParser::parse(line);
        out.clear();
        return session.handle(line, out);
    };
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            if (!feed()) return 0;
            line.clear();
        } else if (line.size() <= ProtocolParser::MAX_LINE) {
            line.push_back(static_cast<char>(data[i]));
        }
    }
    feed();
    return 0;
}
