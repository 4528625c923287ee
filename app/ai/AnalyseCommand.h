// tessel-ai analyse: the strong AI's view of a position given in the players' notation or as
// a history line: best move, value, principal line, and whether either side has a forced win.
#pragma once

#include <string>

#include "app/ai/GameInput.h"

class AnalyseCommand {
  public:
    static int run(int argc, char** argv);

    // What the analysis found, for the side to move.
    struct Report {
        bool over = false;  // the game had ended: nothing to search
        int toMove = 0;     // side to move (0 moved first)
        std::string best;   // best move in notation
        int value = 0;      // from the side to move's view
        int depth = 0;      // depth the search finished (0: a deepening cut short)
        long long nodes = 0;
        std::string line;     // principal line in notation, the best move first
        int winPlies = 0;     // > 0: the side to move wins in that many plies
        int lossPlies = 0;    // > 0: the other side wins in that many, whatever is played
        int threatPlies = 0;  // > 0: the other side would win that fast if given the move
    };
    // Searches the position after the moves: at the game's level (1 or 2) when timeMs is 0,
    // else deepening within timeMs.
    static Report analyse(const GameInput& game, const OXGame& record, int level, int timeMs);
};
