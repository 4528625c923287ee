// The game's three AI levels: which AI plays a side and the depth and time its yourTurn gets.
// The match's Player and the command line's games both read this one table.
#pragma once

#include <memory>

#include "rules/OXPlayer.h"

class AILevel {
  public:
    // A level outside 0..2 plays as the nearest of them.
    static int played(int requested);
    // The depth and time (seconds) yourTurn gets at the played level of `level`:
    // 0 the simple scorer (0, 0: unused), 1 the strong AI (3, 4), 2 the strong AI (5, 8).
    static void searchArgs(int level, int& depth, int& time);
    // A new AI for the played level; null when it cannot be allocated.
    static std::unique_ptr<OXPlayer> create(int level);
};
