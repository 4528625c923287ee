// The game history: one line per finished game in "history.txt" in the data folder, appended
// durably, and read back with damaged lines skipped.
#pragma once

#include <string>
#include <vector>

#include "rules/HistoryLine.h"

class GameHistory {
  public:
    static constexpr const char* kFileName = "history.txt";

    // The file in the writable data folder.
    static std::string path();
    // Appends the game's line; false (logged) when it cannot be written.
    static bool append(const HistoryLine& game);
    // Every whole, sound line of the file in order; a torn or damaged line is skipped with a
    // log line naming it. False only when the file exists and cannot be read.
    static bool read(std::vector<HistoryLine>& out);
};
