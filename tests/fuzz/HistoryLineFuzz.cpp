// Feeds arbitrary bytes to the history line and move notation readers: nothing may crash, and
// whatever reads as a line writes back to a line that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/HistoryLine.h"
#include "rules/MoveNotation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    GameMoves moves;
    MoveNotation::parseMoves(text, moves, error);
    HistoryLine h;
    if (HistoryLine::parse(text, h, error)) {
        const std::string line = h.format();
        HistoryLine again;
        if (!HistoryLine::parse(line, again, error) || again.format() != line) std::abort();
    }
    return 0;
}
