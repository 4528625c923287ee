// The game history: one line per finished game in "history.txt" in the data folder, appended
// durably, and read back with damaged lines skipped; and the match's hook, which writes the
// line of a game the moment it ends on the board.
#pragma once

#include <string>
#include <vector>

#include "rules/HistoryLine.h"

class GameBoard;

class GameHistory {
  public:
    static constexpr const char* kFileName = "history.txt";

    // The file in the writable data folder.
    static std::string path();
    // Appends the game's line; false (logged) when it cannot be written.
    static bool append(const HistoryLine& game);
    // The board's one call as a game ends (a five, a full board, or with neither the side
    // to move resigning): appends that game's line.
    static bool appendEnded(const GameBoard& board);
    // The line of the game on the board, ended with the given result, dated now.
    static HistoryLine lineOf(const GameBoard& board, HistoryLine::Result result);
    // Every whole, sound line of the file in order; a torn or damaged line is skipped with a
    // log line naming it. False only when the file exists and cannot be read.
    static bool read(std::vector<HistoryLine>& out);
};
