// The saved-game record's text form. The record comes from a file on disk, so the reader
// trusts nothing: shape, range, free cells and an unfinished game are all checked here,
// before a single stone reaches the board.
#include "match/LevelDataRecord.h"

#include <cstdio>

#include "kit/ZonTools.h"

std::string LevelDataRecord::write(const OXGame& game) {
    std::string text;
    for (int i = 0; i < game.moveCount; ++i) {
        // A pair such as "12|12" needs six bytes with its terminator; snprintf cuts off anything
        // past the buffer.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%d|%d", game.moves[i][0], game.moves[i][1]);
        text += buffer;
        if (i + 1 < game.moveCount) text += "#";
    }
    return text;
}

bool LevelDataRecord::readCoordinate(const std::string& text, int size, int& value) {
    // The two-digit limit also keeps the arithmetic below from overflowing.
    if (text.empty() || text.size() > 2) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // "0" passes but "07" does not, so each number has just one spelling.
    if (text.size() == 2 && text[0] == '0') return false;
    // For "12" this gives 1 * 10 + 2 = 12. It is assigned before the range check, so value means
    // something only when the result is true.
    value = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    return value < size;
}

bool LevelDataRecord::read(const std::string& record, const OXGame& game, std::vector<Move>& moves,
                           std::string& why) {
    // Moves are added as entries pass, so after a later fault the list still holds the earlier
    // ones; use it only on true.
    moves.clear();
    if (record.size() > kMaxLength) {
        why = "longer than any unfinished game";
        return false;
    }
    // Moves are tried on a copy, which leaves the caller's game untouched.
    OXGame replay = game;
    if (replay.finished) {
        why = "the board's game is already over";
        return false;
    }
    std::vector<std::string> entries = ZonTools::zonSplit(record, "#");
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        std::string at = "entry " + std::to_string(i + 1);
        size_t bar = entry.find('|');
        // The second search refuses entries like "3|4|5".
        if (bar == std::string::npos || entry.find('|', bar + 1) != std::string::npos) {
            why = at + " is not one x|y pair";
            return false;
        }
        int x = 0, y = 0;
        if (!readCoordinate(entry.substr(0, bar), replay.size, x) ||
            !readCoordinate(entry.substr(bar + 1), replay.size, y)) {
            why = at + " is not a cell of the board";
            return false;
        }
        if (replay.who != PIECE_FIRST && replay.who != PIECE_SECOND) {
            why = at + " has no side to move";
            return false;
        }
        // Earlier entries are already played on replay, so a repeated cell is caught here too.
        if (replay.at(x, y) != PIECE_EMPTY) {
            why = at + " is on a taken cell";
            return false;
        }
        // This plays the move as well as testing it, so the next entry meets the updated board and
        // side.
        if (replay.move(x, y)) {
            why = at + " ends the game";
            return false;
        }
        moves.emplace_back(x, y);
    }
    return true;
}
