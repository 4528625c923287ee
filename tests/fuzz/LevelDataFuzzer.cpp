// Fuzzes the saved-game record's reader: any text is either refused or gives moves that are
// all on the board, on free cells, in an unfinished game of at most 168 moves, and whose
// record written again is the text itself (less one "#" at its end).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "match/LevelDataRecord.h"
#include "rules/OXGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    OXGame fresh;
    fresh.start(13);
    std::vector<LevelDataRecord::Move> moves;
    std::string why;
    if (!LevelDataRecord::read(text, fresh, moves, why)) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (moves.size() > 168) std::abort();
    OXGame game;
    game.start(13);
    for (const auto& move : moves) {
        int x = move.first, y = move.second;
        if (x < 0 || y < 0 || x > 12 || y > 12) std::abort();
        if (game.cell[x][y] != PIECE_EMPTY) std::abort();
        if (game.move(x, y)) std::abort();
    }
    std::string expected = text;
    if (!expected.empty() && expected.back() == '#') expected.pop_back();
    if (LevelDataRecord::write(game) != expected) std::abort();
    return 0;
}
