// tessel-ai book check | verify: checks every opening-book record, and deep-searches the
// answers to confirm them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/OpeningBook.h"

class BookCommand {
  public:
    static int run(int argc, char** argv);

    using Cells = std::vector<std::pair<int, int>>;
    // The record's stones on the 13 x 13 board in orientation t, centred (board cells, in
    // record order), and the cells of its answers in the same orientation.
    static void placeRecord(const OpeningBook::Record& r, int t, Cells& stones, Cells& replies);
    // The checks that need no search: counts per stone number, the fixed rows as they are
    // printed, distinct cells, no five among the stones, the shape recognised on the board,
    // answers on empty cells, and no record hidden behind an earlier one. One line per fault.
    static std::vector<std::string> checkStructure();
    // After every answer of every record in every orientation, the other side has no forced
    // win that the threat solver finds. One line per fault.
    static std::vector<std::string> checkQuickWins();
};
