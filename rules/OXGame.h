// The record of one game: the board, the moves in order, whose turn it is and how the game
// ended. A plain fixed-size value with no heap parts, so its owner embeds and copies it.
#pragma once

#include "rules/OXPiece.h"

class OXGame {
  public:
    static constexpr int MAX_X = 64;
    static constexpr int MAX_Y = 32;  // rows are 32 cells long: size must not exceed 32
    static constexpr int MAX_MOVES = 2048;

    OXGame();

    // New game on an n x n board; side 0 to move.
    void start(int n);
    // Places a stone of the side to move at (x, y). Returns true when the game is over
    // (also, changing nothing, when it already was). The caller checks the cell is free.
    bool move(int x, int y);
    // True when the stone at (x, y) lies in an unbroken line of five or more of its side;
    // records that line's first five cells in fiveCells.
    bool is5inRow(int x, int y);
    // Takes the last move back and reports its cell. Leaves finished and winner alone.
    void undo(int& x, int& y);
    // True when the game has a winner and (x, y) is one of the winning five.
    bool isWinPoint(int x, int y) const;
    // Writes the cell of move i when 0 <= i < moveCount; otherwise leaves x, y alone.
    void getMoveByIndex(int i, int& x, int& y);
    // Debug aid: the 13 x 13 corner as text on standard output.
    void printGameData();

    // Fields, in this order (the layout is part of the record's contract).
    OXPiece cell[MAX_X][MAX_Y];
    OXPiece who;
    unsigned char moves[MAX_MOVES][2];
    int moveCount;
    int size;
    bool finished;
    int winner;  // side that made five; 2 while there is none
    unsigned char fiveCells[5][2];

    // Content of (x, y), or PIECE_OUTSIDE off the board.
    OXPiece at(int x, int y) const {
        return (x < 0 || y < 0 || x >= size || y >= size) ? PIECE_OUTSIDE : cell[x][y];
    }
};
