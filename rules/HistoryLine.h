// One finished game as a line of the game history: when, which kind of game, the AI's level,
// who moved first, how it ended and the moves in the players' notation, sealed by a checksum
// so that a torn or damaged line is told apart from a whole one.
//
//   tessel1 when=2026-12-24T21:47:17 type=single level=2 first=black result=black-five
//       moves=9 g7 h8 g8 h7 g9 h9 g10 h6 g11 crc=db4165e9      (one line)
//
// The checksum is the CRC-32 of everything before " crc=". A reader skips a line that does
// not parse; the fixed tag, the move count and the checksum make a torn or garbage line fail.
#pragma once

#include <string>
#include <string_view>

#include "rules/MoveNotation.h"

struct HistoryLine {
    enum Result {
        BLACK_FIVE,      // black made five
        WHITE_FIVE,      // white made five
        DRAW,            // the board filled with no five
        BLACK_RESIGNED,  // black gave the game up
        WHITE_RESIGNED,
    };

    // Local date and time the game ended.
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int gameType = 0;     // 0 against the computer, 1 two players
    int level = 0;        // the AI's level, 0-2
    int firstColour = 0;  // colour of the side that moved first: 0 black, 1 white
    Result result = DRAW;
    GameMoves moves;

    // The line, without a line break.
    std::string format() const;
    // Reads a line (a trailing line break is fine). False, with `error` naming the field or
    // move at fault, for anything but a whole, consistent line: a wrong tag, a field out of
    // range, a move that is no cell or comes after the game ended, a result the moves do not
    // bear out, a move count that is not the number of moves, or a checksum that does not
    // match (a torn or edited line).
    static bool parse(std::string_view line, HistoryLine& out, std::string& error);
    // True when the line starts with the history tag: what looks like a history line rather
    // than bare moves.
    static bool looksLikeOne(std::string_view text);

    // CRC-32 (the zip one) of the bytes: the checksum that ends a line.
    static unsigned crc32(std::string_view bytes);
};
