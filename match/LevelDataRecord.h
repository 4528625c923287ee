// The saved-game record as text: the moves of an unfinished game in order, "x|y" joined
// by "#". Writing, and a strict reader that accepts only what the writer makes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/OXGame.h"

class LevelDataRecord {
  public:
    using Move = std::pair<int, int>;

    // The longest record a stored game can have: 168 moves of "12|12" with their "#"s, and
    // one stray "#" at the end, which is read as if it were not there.
    static constexpr size_t kMaxLength = 168 * 5 + 168;

    // Every move of game, in order, as the record's text ("%d|%d" joined by "#").
    static std::string write(const OXGame& game);

    // Reads record against a copy of game (the board it will be played onto): true with the
    // moves when every entry is "x|y" in plain decimal (no sign, space or leading zero),
    // each cell is on the board and free when its turn comes, and no move ends the game.
    // Otherwise false, with why naming the first fault. An empty record gives no moves.
    static bool read(const std::string& record, const OXGame& game, std::vector<Move>& moves,
                     std::string& why);

  private:
    // A coordinate as the writer prints it: "0" to "12".
    static bool readCoordinate(const std::string& text, int size, int& value);
};
