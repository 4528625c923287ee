// The strong AI's opening book: 80 known shapes, each with one or more answers, read in
// all eight orientations of the rectangle around the stones.
#pragma once

#include <algorithm>

#include "rules/OXPiece.h"
#include "rules/Random.h"

// Not 0 (the start value): the strong AI consults the book. The bench and the book's own
// verification set it to 0 so that every position is searched.
extern int info_book;

class OpeningBook {
  public:
    static constexpr int MAX_STONES = 15;
    static constexpr int MAX_REPLIES = 8;
    static constexpr int RECORDS = 80;  // plus the end record

    // One shape: g stones (move j is a stone of side j mod 2) and h answers, as offsets
    // (a, b) from a corner of the stones' rectangle; the orientation picks the corner.
    struct Record {
        signed char g;
        signed char h;
        signed char moves[MAX_STONES][2];
        signed char replies[MAX_REPLIES][2];
    };

    // The records in book order, ending with the record g = 0, h = 0.
    static const Record* records();

    // The internal cell of offset (a, b) in orientation t (0 .. 7), with the anchors c, d
    // (left and top) and e, f (right and bottom).
    static void orient(int t, int a, int b, int c, int d, int e, int f, int& x, int& y) {
        const int p = t < 4 ? a : b;  // runs along x
        const int q = t < 4 ? b : a;  // runs along y
        x = (t & 1) ? e - p : c + p;
        y = (t & 2) ? f - q : d + q;
    }

    // True when the stones of `r` stand in orientation t: every cell on the board (internal
    // x in [4, width + 3], y in [4, height + 3]) and holding a stone of side j mod 2.
    template <class At>
    static bool shapeFits(const Record& r, int t, const At& at, int width, int height, int c, int d,
                          int e, int f) {
        for (int j = 0; j < r.g; ++j) {
            int cx, cy;
            orient(t, r.moves[j][0], r.moves[j][1], c, d, e, f, cx, cy);
            if (!onBoard(cx, cy, width, height) || at(cx, cy) != static_cast<OXPiece>(j % 2))
                return false;
        }
        return true;
    }

    static bool onBoard(int x, int y, int width, int height) {
        return x >= 4 && x <= width + 3 && y >= 4 && y <= height + 3;
    }

    // The book's answer for the position that `at(x, y)` shows (internal coordinates), with
    // moveCount stones and the anchors c, d (left, top) and e, f (right, bottom). Writes the
    // board cell (internal minus 4) of the answer and returns true, or returns false with x
    // and y unchanged. Records with more stones are passed over; the first with fewer ends
    // the walk. A fresh answer is drawn for every orientation the shape fits.
    template <class At>
    static bool lookup(const At& at, int moveCount, int width, int height, int c, int d, int e,
                       int f, int& x, int& y) {
        for (const Record* r = records(); r->g != 0 || r->h != 0; ++r) {
            if (r->g > moveCount) continue;
            if (r->g < moveCount) return false;
            for (int t = 0; t < 8; ++t) {
                if (!shapeFits(*r, t, at, width, height, c, d, e, f)) continue;
                const int k = _random(static_cast<unsigned>(r->h));
                int rx, ry;
                orient(t, r->replies[k][0], r->replies[k][1], c, d, e, f, rx, ry);
                if (!onBoard(rx, ry, width, height) || at(rx, ry) != PIECE_EMPTY) continue;
                x = rx - 4;
                y = ry - 4;
                return true;
            }
        }
        return false;
    }
    // Stones on a 13 x 13 board in the strong AI's internal coordinates, with the candidate
    // box it would keep: enough for the lookup without a whole engine (book tools and tests).
    struct Board {
        static constexpr int SIZE = 13;
        OXPiece cell[SIZE + 8][SIZE + 8];
        int left = 99, top = 99, right = 0, bottom = 0, count = 0;

        Board() {
            for (auto& column : cell)
                for (auto& p : column) p = PIECE_EMPTY;
        }
        // A stone of `side` at board cell (x, y).
        void put(int x, int y, OXPiece side) {
            const int ix = x + 4, iy = y + 4;
            cell[ix][iy] = side;
            left = std::min(left, std::max(ix - 2, 4));
            top = std::min(top, std::max(iy - 2, 4));
            right = std::max(right, std::min(ix + 2, SIZE + 3));
            bottom = std::max(bottom, std::min(iy + 2, SIZE + 3));
            ++count;
        }
        // Content of internal cell (x, y); off the board reads PIECE_OUTSIDE.
        OXPiece operator()(int x, int y) const {
            return onBoard(x, y, SIZE, SIZE) ? cell[x][y] : PIECE_OUTSIDE;
        }
        // The book's answer for these stones, as the strong AI would ask.
        bool ask(int& x, int& y) const {
            return lookup(*this, count, SIZE, SIZE, left + 2, top + 2, right - 2, bottom - 2, x, y);
        }
    };
};
