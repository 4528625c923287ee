// tessel-ai match: whole games between two levels, with a results table.
#pragma once

#include <vector>

class MatchCommand {
  public:
    // One player's tally over the match.
    struct Side {
        int level = 0;
        int wins[2] = {0, 0};  // by colour: [0] as black (moving first), [1] as white
        int losses[2] = {0, 0};
        int draws[2] = {0, 0};
        int illegal = 0;             // games lost by an illegal move
        std::vector<double> moveMs;  // time of each of its moves
    };
    struct Result {
        Side side[2];  // A, B
        long long totalLength = 0;
    };

    // Plays `games` games of level a (A) against level b (B) on a size x size board, A moving
    // first in the even games; fresh AIs each game, both following every move.
    static Result play(int a, int b, long long games, int size, bool progress);
    static int run(int argc, char** argv);
};
