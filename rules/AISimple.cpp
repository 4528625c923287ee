// The primary level's one-ply scorer.
#include "rules/AISimple.h"

#include <algorithm>

#include "rules/Random.h"

namespace {
// Line directions in the order every scan visits them.
constexpr int kDir[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
}  // namespace

void AISimple::start(int n) {
    // Prepares the random source that yourTurn draws on to vary its choice between near-equal
    // cells.
    _randomize();
    record.start(n);
}

void AISimple::move(int x, int y) {
    record.move(x, y);
}

void AISimple::undo() {
    // The record hands back the cell it cleared; nothing here needs it.
    int x, y;
    record.undo(x, y);
}

const char* AISimple::name() const {
    return "AI - Simple (24.11.2001)";
}

void AISimple::printBoardData() {
    record.printGameData();
}

bool AISimple::isCand(int x, int y) const {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            // The block can reach past the board's edge, so cells are read through at(), and just
            // the two stone values count.
            const OXPiece p = record.at(x + dx, y + dy);
            if (p == PIECE_FIRST || p == PIECE_SECOND) return true;
        }
    return false;
}

int AISimple::count(int x, int y, int dx, int dy, OXPiece p) const {
    int c = 0;
    for (int k = 0; k < 5; ++k)
        if (record.at(x + k * dx, y + k * dy) == p) ++c;
    return c;
}

// Scores each of the four lines through the cell by sliding a window of five along it, then adds
// the squares. The cell must be empty, since its own stone is not counted.
int AISimple::evalCell(int x, int y, OXPiece p) const {
    int sum = 0;
    for (const auto& d : kDir) {
        const int dx = d[0], dy = d[1];
        // Room along the line: own stones and free cells, at most 4 steps each way.
        int f = 0;
        while (f < 4) {
            const OXPiece q = record.at(x + (f + 1) * dx, y + (f + 1) * dy);
            if (q != p && q != PIECE_EMPTY) break;
            ++f;
        }
        int b = 0;
        while (b < 4) {
            const OXPiece q = record.at(x - (b + 1) * dx, y - (b + 1) * dy);
            if (q != p && q != PIECE_EMPTY) break;
            ++b;
        }
        if (f + b < 4) continue;  // no room for five through this cell
        // The stretch starts b steps back and holds f + b + 1 cells, hence f + b - 3 windows: five
        // when both sides are open for 4 steps, one when f + b is 4.
        const int sx = x - b * dx, sy = y - b * dy;
        int t = 0, threes = 0;
        for (int w = 0; w < f + b - 3; ++w) {
            const int c = count(sx + w * dx, sy + w * dy, dx, dy, p);
            // Four stones in a window whose fifth cell is this empty one make five with the new
            // stone.
            if (c == 4) return 100000;
            t += c;
            if (c == 3) ++threes;
        }
        // One neighbouring stone on an open line lies in four windows, so t is 4 and adds 16.
        // Three in a row beside the cell fill two windows with three, and 50 squared already
        // exceeds the cap of 2000.
        const int score = threes >= 2 ? 50 : t;
        sum += score * score;
    }
    return std::min(sum, 2000);
}

void AISimple::yourTurn(int& x, int& y, int /*depth*/, int /*time*/) {
    // On an empty board isCand would refuse every cell, so the centre is played: index 7 for size
    // 15.
    if (record.moveCount == 0) {
        x = y = record.size / 2;
        return;
    }
    int best = -1;
    const int n = record.size;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (record.cell[i][j] != PIECE_EMPTY || !isCand(i, j)) continue;
            const OXPiece me = record.who;
            const int a = evalCell(i, j, me);
            const int b = evalCell(i, j, otherSide(me));
            const int r = _random(4);
            // Completing five ends the scan at once, whatever was best so far.
            if (a == 100000) {
                x = i;
                y = j;
                return;
            }
            int v = a + b + r;
            // Two uncapped scores add up to at most 3998 plus the random part, so a capped one
            // stands far above them. The own side is tested last, so a cell capped for both gets
            // 90000.
            if (b == 2000) v = 80000;
            if (a == 2000) v = 90000;
            // Equal values keep the cell found first; best starts at -1 so that even a candidate
            // worth 0 is taken.
            if (v > best) {
                best = v;
                x = i;
                y = j;
            }
        }
}
