// The strong AI's opening book lookup: the stones on the board are matched against the book's
// shapes (OpeningBook) in the eight orientations of the rectangle around them.
#include "rules/AIVazeru.h"
#include "rules/OpeningBook.h"

bool AIVazeru::databaseMove(int& x, int& y) {
    if (info_book == 0) return false;
    // Anchors from the candidate box: while every stone is at least 2 cells from the edges
    // they are the stones' own rectangle; a stone nearer an edge shifts them.
    const int c = box.left + 2, d = box.top + 2, e = box.right - 2, f = box.bottom - 2;
    auto at = [this](int cx, int cy) {
        if (cx < 0 || cy < 0 || cx >= MAX_X || cy >= MAX_Y) return PIECE_OUTSIDE;
        return cell[cx][cy].piece;
    };
    return OpeningBook::lookup(at, moveCount, boardWidth, boardHeight, c, d, e, f, x, y);
}
