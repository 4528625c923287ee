/*
 * Plays one game on a square board: start clears it, move places and logs a stone and looks for a
 * five through that stone alone, and undo pops the log. The turn flips with each stone placed or
 * taken back, so log and turn stay in step. A fresh object counts as finished, so start must come
 * before the first move.
 */
#include "rules/OXGame.h"

#include <cstdio>
#include <string>

namespace {
// Line directions in the order every scan visits them.
constexpr int kDir[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
}  // namespace

// Zeroed cells read as PIECE_FIRST, not PIECE_EMPTY, so the board is not usable until start fills
// it.
OXGame::OXGame()
    : cell{},
      who(PIECE_FIRST),
      moves{},
      moveCount(0),
      size(0),
      finished(true),
      winner(2),
      fiveCells{} {}

void OXGame::start(int n) {
    size = n;
    moveCount = 0;
    winner = 2;
    finished = false;
    who = PIECE_FIRST;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) cell[x][y] = PIECE_EMPTY;
}

bool OXGame::move(int x, int y) {
    if (finished) return true;
    cell[x][y] = who;
    moves[moveCount][0] = static_cast<unsigned char>(x);
    moves[moveCount][1] = static_cast<unsigned char>(y);
    moveCount += 1;
    if (is5inRow(x, y)) {
        winner = who;
        finished = true;
    }
    // A five on the last free cell keeps its winner; a full board without one ends with winner
    // still 2.
    if (moveCount == size * size) finished = true;
    who = otherSide(who);
    return finished;
}

bool OXGame::is5inRow(int x, int y) {
    const OXPiece c = at(x, y);
    // A position off the board never matches, not even when (x, y) itself is off the board:
    // counting would otherwise never end there.
    auto same = [this, c](int px, int py) {
        return px >= 0 && py >= 0 && px < size && py < size && cell[px][py] == c;
    };
    for (const auto& d : kDir) {
        int f = 0;
        while (same(x + (f + 1) * d[0], y + (f + 1) * d[1])) ++f;
        int b = 0;
        while (same(x - (b + 1) * d[0], y - (b + 1) * d[1])) ++b;
        // The stone at (x, y) is the fifth. With x 5, b 3 and f 1 along a row, the five starts at
        // 5 - 3 = 2 and runs to 6.
        if (f + b >= 4) {
            for (int i = 0; i < 5; ++i) {
                fiveCells[i][0] = static_cast<unsigned char>(x - b * d[0] + i * d[0]);
                fiveCells[i][1] = static_cast<unsigned char>(y - b * d[1] + i * d[1]);
            }
            return true;
        }
    }
    return false;
}

// Needs a moveCount of at least 1, or the index below becomes -1.
void OXGame::undo(int& x, int& y) {
    moveCount -= 1;
    who = otherSide(who);
    x = moves[moveCount][0];
    y = moves[moveCount][1];
    cell[x][y] = PIECE_EMPTY;
}

bool OXGame::isWinPoint(int x, int y) const {
    // start does not clear fiveCells, so without this test the cells of an earlier win would still
    // match.
    if (winner == 2) return false;
    const auto bx = static_cast<unsigned char>(x), by = static_cast<unsigned char>(y);
    for (const auto& c : fiveCells)
        if (c[0] == bx && c[1] == by) return true;
    return false;
}

void OXGame::getMoveByIndex(int i, int& x, int& y) {
    if (i < 0 || i >= moveCount) return;
    x = moves[i][0];
    y = moves[i][1];
}

void OXGame::printGameData() {
    std::string s = "--------------------------\n";
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            if (cell[x][y] == PIECE_EMPTY)
                s += "   ";
            else
                s += cell[x][y] == PIECE_FIRST ? " 0 " : " 1 ";
        }
        s += "\n";
    }
    s += "\n--------------------------";
    std::printf("%s\n", s.c_str());
}
