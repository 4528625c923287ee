// Searches for the opening book's checks: the value of every move of a position by a deep
// search of the strong AI, and whether a position leaves the side to move a quick forced win.
#pragma once

#include <utility>
#include <vector>

class BookSearch {
  public:
    struct Ranked {
        int x, y;   // board cell
        int value;  // for the side that plays it; decided values are at least 25000 in size
    };
    using Cells = std::vector<std::pair<int, int>>;

    // Every empty cell near the stones of the 13 x 13 position `moves` (played in order), with
    // its value for the side to move from a search `depth` plies deep (the move itself is the
    // first ply), best first.
    static std::vector<Ranked> rank(const Cells& moves, int depth);
    // The threat solver's verdict for the side to move after `moves`: above 0 it wins by force.
    static int quickWin(const Cells& moves);
    // A value is a loss for the side it belongs to.
    static bool losing(int value);
};
