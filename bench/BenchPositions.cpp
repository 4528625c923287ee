// Fixed positions for the benchmarks, made by a seeded generator so they never drift.
#include "BenchPositions.h"

#include <random>

void playMiddleGame(AIVazeru& ai) {
    ai.start(13);
    std::mt19937 rng(20261223);
    while (ai.moveCount < 40) {
        const int x = 2 + static_cast<int>(rng() % 9), y = 2 + static_cast<int>(rng() % 9);
        if (ai.cell[x + 4][y + 4].piece == PIECE_EMPTY) ai.move(x, y);
    }
}
