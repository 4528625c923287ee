// The opening book's records, in book order: g stones (move j by side j mod 2) and the
// answers, as offsets from the corner of the stones' rectangle. One comment per record names
// its shape. Eleven rows are the book's fixed classics; the rest follow the 26 standard
// three-stone openings (direct and diagonal) and their main lines, with answers chosen by deep
// searches of our own engine (tessel-ai book verify).
#include "OpeningBook.h"

int info_book = 1;

namespace {

// clang-format off
const OpeningBook::Record kBook[] = {
// BEGIN RECORDS
    // 1: fifteen stones: a long middle game of two interlocked diagonals
    {15, 1, {{4, 0}, {0, 0}, {1, 1}, {2, 3}, {2, 2}, {4, 2}, {5, 3}, {3, 4}, {3, 3}, {5, 5}, {4, 3}, {3, 6}, {4, 5}, {6, 5}, {5, 4}}, {{3, 1}}},
    // 2: eleven moves of which two repeat cells (kept as printed): a diagonal fight
    {11, 1, {{1, 1}, {0, 0}, {2, 2}, {3, 2}, {3, 3}, {1, 3}, {2, 4}, {1, 5}, {3, 3}, {3, 2}, {5, 1}}, {{4, 3}}},
    // 3: direct opening: third stone diagonal to the first, beside the second; record 4, 2 more moves
    {11, 1, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {1, 3}, {0, 4}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {0, 3}}, {{2, 3}}},
    // 4: direct opening: third stone diagonal to the first, beside the second; record 10 and the best move of side 0
    {9, 2, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {1, 3}, {0, 4}, {1, 0}, {1, 1}, {2, 0}}, {{3, 0}, {4, 0}}},
    // 5: direct opening: three stones in a row, the second between; record 11 and the best move of side 0
    {9, 4, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 0}, {0, 2}, {1, 2}, {1, 0}, {3, 2}}, {{3, 0}, {1, -1}, {3, 3}, {4, 2}}},
    // 6: diagonal opening: three stones on one diagonal, the second between; record 14, 2 more moves
    {9, 1, {{1, 1}, {2, 2}, {3, 3}, {2, 0}, {2, 1}, {3, 1}, {4, 2}, {1, 3}, {0, 4}}, {{2, 4}}},
    // 7: diagonal opening: third stone two from the first, beside the second; record 15, 2 more moves
    {9, 2, {{1, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2}, {1, 0}, {0, 1}, {2, 1}, {2, 3}}, {{-1, 0}, {3, 4}}},
    // 8: direct opening (second stone beside the first): third stone at -2,-2 from the first, the second at 0,+1; record 16, 2 more moves
    {9, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}, {1, 2}, {0, 2}, {2, 0}, {1, 0}, {2, 1}}, {{0, 3}}},
    // 9: direct opening (second stone beside the first): third stone at -2,-1 from the first, the second at 0,+1; record 17, 2 more moves
    {9, 2, {{2, 1}, {2, 2}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 3}, {2, 3}}, {{-1, 0}, {3, 4}}},
    // 10: direct opening: third stone diagonal to the first, beside the second; record 12 and the best move of side 1
    {8, 1, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {1, 3}, {0, 4}, {1, 0}, {1, 1}}, {{2, 0}}},
    // 11: direct opening: three stones in a row, the second between; record 13 and the best move of side 1
    {8, 1, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 0}, {0, 2}, {1, 2}, {1, 0}}, {{3, 2}}},
    // 12: direct opening: third stone diagonal to the first, beside the second; record 19 and the best move of side 0
    {7, 2, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {1, 3}, {0, 4}, {1, 0}}, {{1, 1}, {1, 2}}},
    // 13: direct opening: three stones in a row, the second between; record 20 and the best move of side 0
    {7, 2, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 0}, {0, 2}, {1, 2}}, {{1, 0}, {1, -1}}},
    // 14: diagonal opening: three stones on one diagonal, the second between; record 21 and the best move of side 0
    {7, 2, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}, {2, 1}, {3, 2}}, {{0, 3}, {3, 0}}},
    // 15: diagonal opening: third stone two from the first, beside the second; record 22 and the best move of side 0
    {7, 1, {{1, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2}, {1, 0}, {0, 1}}, {{2, 1}}},
    // 16: direct opening (second stone beside the first): third stone at -2,-2 from the first, the second at 0,+1; record 23 and the best move of side 0
    {7, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}, {1, 2}, {0, 2}, {2, 0}}, {{1, 0}}},
    // 17: direct opening (second stone beside the first): third stone at -2,-1 from the first, the second at 0,+1; record 24 and the best move of side 0
    {7, 1, {{2, 1}, {2, 2}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 2}}, {{0, 3}}},
    // 18: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1; record 25 and the best move of side 0
    {7, 2, {{2, 1}, {2, 2}, {0, 1}, {1, 1}, {0, 0}, {0, 2}, {1, 2}}, {{-1, 0}, {2, 0}}},
    // 19: direct opening: third stone diagonal to the first, beside the second; record 28 and the best move of side 1
    {6, 2, {{2, 1}, {2, 0}, {3, 0}, {3, 1}, {1, 2}, {0, 3}}, {{1, -1}, {4, 2}}},
    // 20: direct opening: three stones in a row, the second between; record 29 and the best move of side 1
    {6, 1, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 0}, {0, 2}}, {{1, 2}}},
    // 21: diagonal opening: three stones on one diagonal, the second between; record 30 and the best move of side 1
    {6, 2, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}, {2, 1}}, {{3, 2}, {0, 3}}},
    // 22: diagonal opening: third stone two from the first, beside the second; record 31 and the best move of side 1
    {6, 1, {{1, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2}, {1, 0}}, {{0, 1}}},
    // 23: direct opening (second stone beside the first): third stone at -2,-2 from the first, the second at 0,+1; record 32 and the best move of side 1
    {6, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}, {1, 2}, {0, 2}}, {{2, 0}}},
    // 24: direct opening (second stone beside the first): third stone at -2,-1 from the first, the second at 0,+1; record 33 and the best move of side 1
    {6, 1, {{2, 1}, {2, 2}, {0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{1, 2}}},
    // 25: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1; record 34 and the best move of side 1
    {6, 1, {{2, 1}, {2, 2}, {0, 1}, {1, 1}, {0, 0}, {0, 2}}, {{1, 2}}},
    // 26: direct opening (second stone beside the first): third stone at -2,+1 from the first, the second at 0,+1; record 35 and the best move of side 1
    {6, 1, {{2, 1}, {2, 2}, {0, 2}, {1, 1}, {0, 0}, {0, 1}}, {{1, 0}}},
    // 27: direct opening of record 53 after the answer 1,1 and the third stone of side 0 closing the diagonal
    {5, 2, {{2, 2}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{2, 1}, {1, 2}}},
    // 28: direct opening: third stone diagonal to the first, beside the second; record 42 and the best move of side 0
    {5, 2, {{1, 1}, {1, 0}, {2, 0}, {2, 1}, {0, 2}}, {{-1, 3}, {3, -1}}},
    // 29: direct opening: three stones in a row, the second between; record 43 and the best move of side 0
    {5, 4, {{0, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 0}}, {{-1, 2}, {0, -1}, {2, -1}, {3, 2}}},
    // 30: diagonal opening: three stones on one diagonal, the second between; record 44 and the best move of side 0
    {5, 1, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}}, {{2, 1}}},
    // 31: diagonal opening: third stone two from the first, beside the second; record 45 and the best move of side 0
    {5, 2, {{1, 0}, {0, 1}, {1, 2}, {0, 2}, {1, 1}}, {{1, -1}, {1, 3}}},
    // 32: direct opening (second stone beside the first): third stone at -2,-2 from the first, the second at 0,+1; record 46 and the best move of side 0
    {5, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}, {1, 2}}, {{0, 2}}},
    // 33: direct opening (second stone beside the first): third stone at -2,-1 from the first, the second at 0,+1; record 47 and the best move of side 0
    {5, 1, {{2, 1}, {2, 2}, {0, 0}, {1, 0}, {0, 1}}, {{1, 1}}},
    // 34: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1; record 48 and the best move of side 0
    {5, 1, {{2, 1}, {2, 2}, {0, 1}, {1, 1}, {0, 0}}, {{0, 2}}},
    // 35: direct opening (second stone beside the first): third stone at -2,+1 from the first, the second at 0,+1; record 49 and the best move of side 0
    {5, 1, {{2, 1}, {2, 2}, {0, 2}, {1, 1}, {0, 0}}, {{0, 1}}},
    // 36: direct opening (second stone beside the first): third stone at -2,+2 from the first, the second at 0,+1; record 50 and the best move of side 0
    {5, 1, {{2, 0}, {2, 1}, {0, 2}, {1, 1}, {0, 1}}, {{0, 0}}},
    // 37: direct opening (second stone beside the first): third stone at -1,-2 from the first, the second at 0,+1; record 51 and the best move of side 0
    {5, 2, {{2, 2}, {2, 3}, {1, 0}, {1, 2}, {0, 1}}, {{-1, 2}, {2, -1}}},
    // 38: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1; record 52 and the best move of side 0
    {5, 1, {{1, 1}, {1, 2}, {0, 0}, {2, 2}, {0, 2}}, {{0, 1}}},
    // 39: direct opening (second stone beside the first): third stone at -1,+0 from the first, the second at 0,+1; the book answer of record 62 and the best move of side 0
    {5, 1, {{1, 0}, {1, 1}, {0, 0}, {2, 0}, {0, 2}}, {{0, 1}}},
    // 40: direct opening (second stone beside the first): third stone at -1,+2 from the first, the second at 0,+1; the book answer of record 63 and the best move of side 0
    {5, 3, {{2, 0}, {2, 1}, {1, 2}, {1, 1}, {0, 1}}, {{-1, 0}, {2, 3}, {1, 0}}},
    // 41: direct opening (second stone beside the first): third stone at +0,-2 from the first, the second at 0,+1; the book answer of record 65 and the best move of side 0
    {5, 1, {{1, 2}, {1, 3}, {1, 0}, {0, 1}, {0, 2}}, {{2, 2}}},
    // 42: direct opening: third stone diagonal to the first, beside the second; then the book answer of record 53
    {4, 4, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {{-1, -1}, {-1, 2}, {2, -1}, {2, 2}}},
    // 43: direct opening: three stones in a row, the second between; then the book answer of record 75
    {4, 1, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{1, -1}}},
    // 44: diagonal opening: three stones on one diagonal, the second between; then the book answer of record 64
    {4, 1, {{0, 1}, {1, 2}, {2, 3}, {1, 0}}, {{1, 1}}},
    // 45: diagonal opening: third stone two from the first, beside the second; then the book answer of record 55
    {4, 1, {{1, 0}, {0, 1}, {1, 2}, {0, 2}}, {{1, 1}}},
    // 46: direct opening (second stone beside the first): third stone at -2,-2 from the first, the second at 0,+1; then the book answer of record 54
    {4, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}}, {{1, 2}}},
    // 47: direct opening (second stone beside the first): third stone at -2,-1 from the first, the second at 0,+1; then the book answer of record 56
    {4, 2, {{2, 1}, {2, 2}, {0, 0}, {1, 0}}, {{0, 1}, {1, 2}}},
    // 48: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1; then the book answer of record 57
    {4, 2, {{2, 0}, {2, 1}, {0, 0}, {1, 0}}, {{0, -1}, {1, 1}}},
    // 49: direct opening (second stone beside the first): third stone at -2,+1 from the first, the second at 0,+1; then the book answer of record 58
    {4, 1, {{2, 0}, {2, 1}, {0, 1}, {1, 0}}, {{0, -1}}},
    // 50: direct opening (second stone beside the first): third stone at -2,+2 from the first, the second at 0,+1; then the book answer of record 59
    {4, 2, {{2, 0}, {2, 1}, {0, 2}, {1, 1}}, {{0, 1}, {3, 1}}},
    // 51: direct opening (second stone beside the first): third stone at -1,-2 from the first, the second at 0,+1; then the book answer of record 60
    {4, 1, {{1, 2}, {1, 3}, {0, 0}, {0, 2}}, {{-1, 1}}},
    // 52: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1; then the book answer of record 61
    {4, 1, {{1, 1}, {1, 2}, {0, 0}, {2, 2}}, {{0, 2}}},
    // 53: direct opening: third stone diagonal to the first, beside the second
    {3, 1, {{0, 1}, {0, 0}, {1, 0}}, {{1, 1}}},
    // 54: direct opening (second stone beside the first): third stone at -2,-2 from the first, the second at 0,+1
    {3, 1, {{2, 2}, {2, 3}, {0, 0}}, {{1, 1}}},
    // 55: diagonal opening: third stone two from the first, beside the second
    {3, 4, {{1, 0}, {0, 1}, {1, 2}}, {{0, 2}, {0, 0}, {2, 0}, {2, 2}}},
    // 56: direct opening (second stone beside the first): third stone at -2,-1 from the first, the second at 0,+1
    {3, 4, {{2, 1}, {2, 2}, {0, 0}}, {{1, 0}, {1, 2}, {3, 1}, {3, 2}}},
    // 57: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1
    {3, 1, {{2, 0}, {2, 1}, {0, 0}}, {{1, 0}}},
    // 58: direct opening (second stone beside the first): third stone at -2,+1 from the first, the second at 0,+1
    {3, 1, {{2, 0}, {2, 1}, {0, 1}}, {{1, 0}}},
    // 59: direct opening (second stone beside the first): third stone at -2,+2 from the first, the second at 0,+1
    {3, 1, {{2, 0}, {2, 1}, {0, 2}}, {{1, 1}}},
    // 60: direct opening (second stone beside the first): third stone at -1,-2 from the first, the second at 0,+1
    {3, 2, {{1, 2}, {1, 3}, {0, 0}}, {{0, 2}, {2, 2}}},
    // 61: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1
    {3, 1, {{1, 1}, {1, 2}, {0, 0}}, {{2, 2}}},
    // 62: direct opening (second stone beside the first): third stone at -1,+0 from the first, the second at 0,+1
    {3, 1, {{1, 0}, {1, 1}, {0, 0}}, {{2, 0}}},
    // 63: direct opening (second stone beside the first): third stone at -1,+2 from the first, the second at 0,+1
    {3, 1, {{1, 0}, {1, 1}, {0, 2}}, {{0, 1}}},
    // 64: diagonal opening: three stones on one diagonal, the second between
    {3, 4, {{0, 0}, {1, 1}, {2, 2}}, {{1, -1}, {-1, 1}, {3, 1}, {1, 3}}},
    // 65: direct opening (second stone beside the first): third stone at +0,-2 from the first, the second at 0,+1
    {3, 4, {{0, 2}, {0, 3}, {0, 0}}, {{-1, 1}, {-1, 2}, {-1, 3}, {1, 1}}},
    // 66: direct opening (second stone beside the first): third stone at +0,-1 from the first, the second at 0,+1
    {3, 2, {{0, 1}, {0, 2}, {0, 0}}, {{-1, 1}, {1, 1}}},
    // 67: diagonal opening (second stone diagonal to the first): third stone at -2,-2 from the first, the second at +1,+1
    {3, 2, {{2, 2}, {3, 3}, {0, 0}}, {{2, 3}, {3, 2}}},
    // 68: diagonal opening (second stone diagonal to the first): third stone at -2,-1 from the first, the second at +1,+1
    {3, 1, {{2, 1}, {3, 2}, {0, 0}}, {{2, 2}}},
    // 69: diagonal opening (second stone diagonal to the first): third stone at -2,+0 from the first, the second at +1,+1
    {3, 1, {{2, 0}, {3, 1}, {0, 0}}, {{1, 0}}},
    // 70: diagonal opening (second stone diagonal to the first): third stone at -2,+1 from the first, the second at +1,+1
    {3, 2, {{2, 0}, {3, 1}, {0, 1}}, {{1, 0}, {3, 0}}},
    // 71: diagonal opening (second stone diagonal to the first): third stone at -2,+2 from the first, the second at +1,+1
    {3, 1, {{2, 0}, {3, 1}, {0, 2}}, {{1, 1}}},
    // 72: diagonal opening (second stone diagonal to the first): third stone at -1,-1 from the first, the second at +1,+1
    {3, 4, {{1, 1}, {2, 2}, {0, 0}}, {{0, 2}, {2, 0}, {0, 1}, {1, 0}}},
    // 73: diagonal opening (second stone diagonal to the first): third stone at -1,+0 from the first, the second at +1,+1
    {3, 1, {{1, 0}, {2, 1}, {0, 0}}, {{2, 0}}},
    // 74: diagonal opening (second stone diagonal to the first): third stone at -1,+1 from the first, the second at +1,+1
    {3, 1, {{1, 0}, {2, 1}, {0, 1}}, {{2, -1}}},
    // 75: direct opening: three stones in a row, the second between
    {3, 6, {{0, 0}, {1, 0}, {2, 0}}, {{1, 1}, {1, -1}, {0, 2}, {0, -2}, {2, 2}, {2, -2}}},
    // 76: diagonal opening (second stone diagonal to the first): third stone at -1,+2 from the first, the second at +1,+1
    {3, 1, {{1, 0}, {2, 1}, {0, 2}}, {{1, 1}}},
    // 77: two stones diagonally adjacent: the third stone of a diagonal opening
    {2, 3, {{0, 0}, {1, 1}}, {{0, 2}, {2, 0}, {1, 2}}},
    // 78: two stones side by side: the third stone of a direct opening
    {2, 8, {{0, 0}, {1, 0}}, {{-1, -1}, {0, -1}, {1, -1}, {2, -1}, {-1, 1}, {0, 1}, {1, 1}, {2, 1}}},
    // 79: second stone two cells away on the diagonal
    {2, 2, {{0, 0}, {2, 2}}, {{1, 3}, {3, 1}}},
    // 80: one stone: the second move, next to it
    {1, 8, {{0, 0}}, {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}},
// END RECORDS
    // 81: end of the book
    {0, 0, {}, {}},
};
// clang-format on

static_assert(sizeof kBook / sizeof kBook[0] == OpeningBook::RECORDS + 1,
              "the book holds 80 records and the end record");

}  // namespace

const OpeningBook::Record* OpeningBook::records() {
    return kBook;
}
