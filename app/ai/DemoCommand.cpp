// A game to watch in the terminal: the strong AI (level 1 by default) against the simple one,
// with the board after every move. X is the side that moves first, O the other; the last
// stone is shown in brackets. Moves and the board's edges use the players' notation
// (columns a-m from the left, rows 1-13 from the bottom), as the game and replay do.
#include "app/ai/DemoCommand.h"

#include <cstdio>

#include "app/ai/Args.h"
#include "app/ai/LevelAI.h"
#include "rules/MoveNotation.h"
#include "rules/OXGame.h"
#include "rules/Random.h"

namespace {

void printBoard(const OXGame& g, int lastX, int lastY) {
    std::printf("    ");
    for (int x = 0; x < g.size; ++x) std::printf(" %c ", 'a' + x);
    std::printf("\n");
    for (int y = 0; y < g.size; ++y) {
        std::printf("%2d  ", g.size - y);
        for (int x = 0; x < g.size; ++x) {
            const char c = g.cell[x][y] == PIECE_FIRST    ? 'X'
                           : g.cell[x][y] == PIECE_SECOND ? 'O'
                                                          : '.';
            if (x == lastX && y == lastY)
                std::printf("[%c]", c);
            else
                std::printf(" %c ", c);
        }
        std::printf("\n");
    }
}

}  // namespace

int DemoCommand::run(int argc, char** argv) {
    Args args;
    if (!args.parse(argc, argv, 2, {"a", "b", "seed"})) return 2;
    long long a = 1, b = 0, seed = -1;
    if (!args.getInt("a", 0, 2, 1, a) || !args.getInt("b", 0, 2, 0, b) ||
        !args.getInt("seed", -1, 1LL << 62, -1, seed))
        return 2;
    if (seed >= 0) _setRandomSeed(static_cast<uint64_t>(seed));
    LevelAI ai[2] = {LevelAI(static_cast<int>(a)), LevelAI(static_cast<int>(b))};
    OXGame game;
    game.start(13);
    ai[0].start(13);
    ai[1].start(13);
    std::printf("X: level %lld (%s)   O: level %lld (%s)\n", a, ai[0].name(), b, ai[1].name());
    while (!game.finished) {
        const int s = game.who;
        int x = -1, y = -1;
        ai[s].choose(x, y);
        char name[4];
        if (!MoveNotation::cellName(x, y, name) || game.at(x, y) != PIECE_EMPTY) {
            std::printf("%c chose the illegal cell %d,%d\n", s == 0 ? 'X' : 'O', x, y);
            return 1;
        }
        game.move(x, y);
        ai[0].move(x, y);
        ai[1].move(x, y);
        std::printf("\nmove %d: %c at %s\n", game.moveCount, s == 0 ? 'X' : 'O', name);
        printBoard(game, x, y);
        std::fflush(stdout);
    }
    if (game.winner == 2)
        std::printf("\ndraw after %d moves\n", game.moveCount);
    else
        std::printf("\n%c (level %lld) wins after %d moves\n", game.winner == 0 ? 'X' : 'O',
                    game.winner == 0 ? a : b, game.moveCount);
    return 0;
}
