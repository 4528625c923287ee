// The strong AI's move choice. For now it answers the centre on an empty board and otherwise
// the first free cell next to a stone; the search replaces this.
#include "AIVazeru.h"

int info_timeout_turn = 1000;
int info_time_left = 1000000000;
int info_debug = 0;

void AIVazeru::yourTurn(int& x, int& y, int depth, int time) {
    (void)depth;
    (void)time;
    initExact5();
    if (moveCount == 0) {
        x = boardWidth / 2;
        y = boardHeight / 2;
        return;
    }
    for (int cy = box.top; cy <= box.bottom; ++cy)
        for (int cx = box.left; cx <= box.right; ++cx) {
            const OXCell& c = cell[cx][cy];
            if (c.piece == PIECE_EMPTY && (c.near1 != 0 || c.near2 != 0)) {
                x = cx - 4;
                y = cy - 4;
                return;
            }
        }
    x = y = -4;
}
