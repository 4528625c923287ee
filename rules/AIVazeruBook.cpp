// The strong AI's opening book lookup. The book itself arrives separately; until then no
// position is in it and the search answers every move.
#include "AIVazeru.h"

bool AIVazeru::databaseMove(int& x, int& y) {
    (void)x;
    (void)y;
    return false;
}
