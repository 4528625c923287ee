// The game a command reads: moves in the players' notation or a line of the game history,
// from the command line's words or from standard input, checked against the rules; and the
// board drawn with the notation's letters and numbers around it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "rules/HistoryLine.h"
#include "rules/OXGame.h"

struct GameInput {
    HistoryLine game;          // the moves, and the rest when a history line was read
    bool fromHistory = false;  // a history line, not bare moves (then first is black)

    // Reads the words joined by spaces, or standard input when there are none or the one
    // word "-". False with `error` naming the bad token, field or move.
    bool read(const std::vector<std::string>& words, std::string& error);
    // The moves on a fresh record, refusing a move after the game ended (error names it).
    bool replay(OXGame& record, std::string& error) const;
    // Colour name ("black", "white") of the side (0 moved first).
    const char* colourOf(int side) const;

    // The board, row 13 at the top, with (lastX, lastY) in brackets: X black, O white.
    static void printBoard(std::FILE* f, const OXGame& g, int firstColour, int lastX, int lastY);
};
