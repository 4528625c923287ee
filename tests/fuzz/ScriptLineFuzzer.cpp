// Fuzzes the script runner's line parser: any bytes, line by line, give a command or an
// error, never a crash; accepted numbers are finite and in range, and no error message grows
// with the line it quotes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/headless/ScriptLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string raw;
    while (std::getline(in, raw)) {
        std::string body = engine::ScriptLine::body(raw);
        if (body.empty()) continue;
        engine::ScriptLine line;
        std::string error;
        if (!engine::ScriptLine::parse(body, line, error)) {
            // The command word and one quote of at most the limit, plus fixed words.
            if (error.empty() || error.size() > 2 * engine::ScriptLine::kQuoteLimit + 100)
                std::abort();
            continue;
        }
        if (!std::isfinite(line.x) || !std::isfinite(line.y)) std::abort();
        if (!(line.seconds >= 0 && line.seconds <= engine::ScriptLine::kMaxWait)) std::abort();
        if (line.command == engine::ScriptLine::Command::Press && line.argument.empty())
            std::abort();
        if (line.command == engine::ScriptLine::Command::Key &&
            line.key == engine::KeyCode::Unknown)
            std::abort();
    }
    return 0;
}
