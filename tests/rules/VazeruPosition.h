// A position for the tournament engine's tests: the stones of each side on the 13 x 13 board
// the tests use, and whose move it is.
#pragma once

#include <utility>
#include <vector>

#include "rules/AIVazeru.h"

namespace vazeru_test {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

constexpr int kSize = 13;

// Places the stones of each side (any counts) and gives the move to `toMove`.
inline void setUp(AIVazeru& ai, const Cells& first, const Cells& second,
                  OXPiece toMove = PIECE_FIRST) {
    ai.start(kSize);
    for (const auto& c : first) {
        ai.setWho(PIECE_FIRST);
        ai.move(c.first, c.second);
    }
    for (const auto& c : second) {
        ai.setWho(PIECE_SECOND);
        ai.move(c.first, c.second);
    }
    ai.setWho(toMove);
}

}  // namespace vazeru_test
