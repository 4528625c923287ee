// The content of a board cell, and the side to move: the piece to place and the side that
// places it are the same value.
#pragma once

enum OXPiece : int {
    PIECE_FIRST = 0,    // a stone of side 0, the side that moved first
    PIECE_SECOND = 1,   // a stone of side 1
    PIECE_EMPTY = 2,    // a free cell
    PIECE_OUTSIDE = 3,  // off the board: produced by line scans, and the strong AI's margin
};

// The other side: 0 <-> 1.
inline OXPiece otherSide(OXPiece p) {
    return static_cast<OXPiece>(!p);
}
