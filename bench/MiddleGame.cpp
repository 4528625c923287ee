// The middle-game position the rules benchmarks play on.
#include "bench/MiddleGame.h"

void playMiddleGame(AIVazeru& ai) {
    // A quiet middle game of 22 stones from the engine's own play (depth 3 after a fixed
    // opening of four): no four and no open three on the board, so every depth has work.
    static const int kMoves[][2] = {{6, 6}, {7, 6}, {5, 7}, {8, 5}, {6, 7}, {6, 5}, {7, 5}, {4, 8},
                                    {5, 6}, {5, 8}, {7, 8}, {4, 5}, {8, 7}, {4, 7}, {4, 6}, {6, 9},
                                    {9, 7}, {7, 7}, {3, 6}, {2, 6}, {3, 5}, {6, 8}};
    ai.start(13);
    for (const auto& m : kMoves) ai.move(m[0], m[1]);
}
