// The opening book's records, in book order: g stones (move j by side j mod 2) and the
// answers, as offsets from the corner of the stones' rectangle. One comment per record names
// its shape. Eleven rows are the book's fixed classics; the rest follow the 26 standard
// three-stone openings (direct and diagonal) and their main lines as our own search plays them,
// with answers that deep searches of our engine rank among the best and not losing at depths 8
// and 9 (tessel-ai book verify).
#include "rules/OpeningBook.h"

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
    {11, 1, {{0, 2}, {0, 1}, {1, 1}, {1, 2}, {3, 3}, {2, 2}, {2, 3}, {2, 0}, {1, 3}, {0, 3}, {2, 4}}, {{3, 5}}},
    // 4: direct opening: third stone diagonal to the first, beside the second; record 10 and the best move of side 0
    {9, 2, {{0, 2}, {0, 1}, {1, 1}, {1, 2}, {3, 3}, {2, 2}, {2, 3}, {2, 0}, {1, 3}}, {{0, 3}, {4, 3}}},
    // 5: diagonal opening: third stone two from the first, beside the second; record 11 and the best move of side 0
    {9, 2, {{1, 1}, {0, 2}, {1, 3}, {0, 3}, {0, 1}, {2, 1}, {1, 2}, {1, 0}, {3, 2}}, {{1, 4}, {3, 4}}},
    // 6: direct opening (second stone beside the first): third stone at -1,+2 from the first, the second at 0,+1; record 14, 2 more moves
    {9, 4, {{2, 0}, {2, 1}, {1, 2}, {1, 0}, {3, 2}, {2, 2}, {2, 3}, {0, 1}, {1, 1}}, {{0, 2}, {2, -1}, {1, 4}, {4, 1}}},
    // 7: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1; record 15, 2 more moves
    {9, 2, {{2, 3}, {2, 4}, {1, 2}, {1, 3}, {0, 2}, {0, 1}, {3, 0}, {1, 4}, {3, 1}}, {{3, 4}, {0, 4}}},
    // 8: direct opening (second stone beside the first): third stone at -1,+0 from the first, the second at 0,+1; record 16, 2 more moves
    {9, 3, {{1, 1}, {1, 2}, {0, 1}, {2, 1}, {0, 3}, {1, 0}, {3, 2}, {0, 0}, {2, 0}}, {{0, 2}, {-1, 1}, {-1, 3}}},
    // 9: direct opening: three stones in a row, the second between; record 17, 2 more moves
    {9, 4, {{1, 2}, {2, 2}, {3, 2}, {2, 3}, {2, 1}, {1, 0}, {3, 0}, {0, 3}, {1, 3}}, {{3, 1}, {1, 1}, {4, -1}, {0, 2}}},
    // 10: direct opening: third stone diagonal to the first, beside the second; record 12 and the best move of side 1
    {8, 3, {{0, 2}, {0, 1}, {1, 1}, {1, 2}, {3, 3}, {2, 2}, {2, 3}, {2, 0}}, {{1, 3}, {-1, 4}, {1, 4}}},
    // 11: diagonal opening: third stone two from the first, beside the second; record 13 and the best move of side 1
    {8, 4, {{1, 1}, {0, 2}, {1, 3}, {0, 3}, {0, 1}, {2, 1}, {1, 2}, {1, 0}}, {{3, 2}, {2, 2}, {-1, 0}, {0, 4}}},
    // 12: direct opening: third stone diagonal to the first, beside the second; record 19 and the best move of side 0
    {7, 4, {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {3, 2}, {2, 1}, {2, 2}}, {{2, -1}, {-1, 2}, {1, 2}, {0, 2}}},
    // 13: diagonal opening: third stone two from the first, beside the second; record 20 and the best move of side 0
    {7, 1, {{1, 0}, {0, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {1, 1}}, {{1, -1}}},
    // 14: direct opening (second stone beside the first): third stone at -1,+2 from the first, the second at 0,+1; record 21 and the best move of side 0
    {7, 3, {{1, 0}, {1, 1}, {0, 2}, {0, 0}, {2, 2}, {1, 2}, {1, 3}}, {{-1, 1}, {0, 4}, {3, 1}}},
    // 15: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1; record 22 and the best move of side 0
    {7, 3, {{2, 3}, {2, 4}, {1, 2}, {1, 3}, {0, 2}, {0, 1}, {3, 0}}, {{2, 2}, {3, 2}, {4, 2}}},
    // 16: direct opening (second stone beside the first): third stone at -1,+0 from the first, the second at 0,+1; record 23 and the best move of side 0
    {7, 4, {{1, 1}, {1, 2}, {0, 1}, {2, 1}, {0, 3}, {1, 0}, {3, 2}}, {{0, 0}, {0, 2}, {-1, 3}, {0, 4}}},
    // 17: direct opening: three stones in a row, the second between; record 24 and the best move of side 0
    {7, 2, {{0, 2}, {1, 2}, {2, 2}, {1, 3}, {1, 1}, {0, 0}, {2, 0}}, {{-1, 3}, {3, -1}}},
    // 18: diagonal opening: three stones on one diagonal, the second between; record 25 and the best move of side 0
    {7, 2, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}, {2, 1}, {3, 2}}, {{0, 3}, {1, 4}}},
    // 19: direct opening: third stone diagonal to the first, beside the second; record 28 and the best move of side 1
    {6, 3, {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {3, 2}, {2, 1}}, {{2, 2}, {3, 1}, {2, 3}}},
    // 20: diagonal opening: third stone two from the first, beside the second; record 29 and the best move of side 1
    {6, 2, {{1, 0}, {0, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}}, {{1, 1}, {2, 1}}},
    // 21: direct opening (second stone beside the first): third stone at -1,+2 from the first, the second at 0,+1; record 30 and the best move of side 1
    {6, 4, {{1, 0}, {1, 1}, {0, 2}, {0, 0}, {2, 2}, {1, 2}}, {{1, 3}, {-1, 1}, {2, 1}, {0, 1}}},
    // 22: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1; record 31 and the best move of side 1
    {6, 4, {{2, 2}, {2, 3}, {1, 1}, {1, 2}, {0, 1}, {0, 0}}, {{3, -1}, {2, 0}, {2, -1}, {3, 0}}},
    // 23: direct opening (second stone beside the first): third stone at -1,+0 from the first, the second at 0,+1; record 32 and the best move of side 1
    {6, 4, {{1, 1}, {1, 2}, {0, 1}, {2, 1}, {0, 3}, {1, 0}}, {{3, 2}, {0, 0}, {-1, 1}, {-2, 1}}},
    // 24: direct opening: three stones in a row, the second between; record 33 and the best move of side 1
    {6, 4, {{0, 2}, {1, 2}, {2, 2}, {1, 3}, {1, 1}, {0, 0}}, {{2, 0}, {3, 0}, {2, 1}, {-1, 3}}},
    // 25: diagonal opening: three stones on one diagonal, the second between; record 34 and the best move of side 1
    {6, 4, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}, {2, 1}}, {{3, 2}, {3, 0}, {0, 3}, {0, 0}}},
    // 26: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1; record 35 and the best move of side 1
    {6, 4, {{2, 2}, {2, 3}, {0, 2}, {1, 2}, {1, 1}, {0, 0}}, {{-1, 1}, {0, 4}, {3, 1}, {-1, 3}}},
    // 27: direct opening of record 53 after the answer 1,1 and the third stone of side 0 closing the diagonal
    {5, 2, {{2, 2}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{2, 1}, {1, 2}}},
    // 28: direct opening: third stone diagonal to the first, beside the second; record 42 and the best move of side 0
    {5, 4, {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {3, 2}}, {{2, 1}, {2, 2}, {2, -2}, {0, -1}}},
    // 29: diagonal opening: third stone two from the first, beside the second; record 43 and the best move of side 0
    {5, 4, {{1, 0}, {0, 1}, {1, 2}, {0, 2}, {0, 0}}, {{2, 0}, {1, -1}, {1, 3}, {1, 1}}},
    // 30: direct opening (second stone beside the first): third stone at -1,+2 from the first, the second at 0,+1; record 44 and the best move of side 0
    {5, 4, {{1, 0}, {1, 1}, {0, 2}, {0, 0}, {2, 2}}, {{1, 2}, {-1, 2}, {-1, 1}, {3, 2}}},
    // 31: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1; record 45 and the best move of side 0
    {5, 4, {{2, 1}, {2, 2}, {1, 0}, {1, 1}, {0, 0}}, {{0, -1}, {2, 0}, {3, 2}, {-1, 0}}},
    // 32: direct opening (second stone beside the first): third stone at -1,+0 from the first, the second at 0,+1; record 46 and the best move of side 0
    {5, 4, {{1, 0}, {1, 1}, {0, 0}, {2, 0}, {0, 2}}, {{1, -1}, {0, -1}, {0, 1}, {2, 1}}},
    // 33: direct opening: three stones in a row, the second between; record 47 and the best move of side 0
    {5, 4, {{0, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 0}}, {{0, -1}, {2, -1}, {-1, 2}, {3, 2}}},
    // 34: diagonal opening: three stones on one diagonal, the second between; record 48 and the best move of side 0
    {5, 1, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}}, {{2, 1}}},
    // 35: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1; record 49 and the best move of side 0
    {5, 4, {{2, 1}, {2, 2}, {0, 1}, {1, 1}, {1, 0}}, {{0, -1}, {-1, 2}, {0, 0}, {3, 2}}},
    // 36: direct opening (second stone beside the first): third stone at -2,+1 from the first, the second at 0,+1; record 50 and the best move of side 0
    {5, 3, {{2, 0}, {2, 1}, {0, 1}, {1, 2}, {3, 0}}, {{1, 0}, {0, 0}, {4, 0}}},
    // 37: direct opening (second stone beside the first): third stone at -2,+2 from the first, the second at 0,+1; record 51 and the best move of side 0
    {5, 4, {{2, 0}, {2, 1}, {0, 2}, {1, 1}, {3, 1}}, {{1, -1}, {4, 2}, {0, 0}, {-1, 1}}},
    // 38: diagonal opening (second stone diagonal to the first): third stone at -1,+2 from the first, the second at +1,+1; record 52 and the best move of side 0
    {5, 4, {{1, 0}, {2, 1}, {0, 2}, {2, 0}, {0, 1}}, {{2, -1}, {0, 3}, {1, -1}, {-1, 2}}},
    // 39: direct opening (second stone beside the first): third stone at +0,-1 from the first, the second at 0,+1; the book answer of record 66 and the best move of side 0
    {5, 4, {{1, 1}, {1, 2}, {1, 0}, {0, 0}, {0, 2}}, {{-1, 3}, {2, 0}, {0, 1}, {2, 1}}},
    // 40: diagonal opening (second stone diagonal to the first): third stone at -1,+1 from the first, the second at +1,+1; the book answer of record 74 and the best move of side 0
    {5, 4, {{2, 1}, {3, 2}, {1, 2}, {0, 3}, {3, 0}}, {{2, 0}, {1, 3}, {2, 3}, {1, 1}}},
    // 41: diagonal opening (second stone diagonal to the first): third stone at -1,-1 from the first, the second at +1,+1; the book answer of record 72 and the best move of side 0
    {5, 4, {{2, 1}, {3, 2}, {1, 0}, {2, 0}, {0, 1}}, {{3, 0}, {1, -1}, {3, 1}, {1, 2}}},
    // 42: direct opening: third stone diagonal to the first, beside the second; then an answer of record 53
    {4, 4, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {{3, 2}, {2, 3}, {2, 2}, {-1, -1}}},
    // 43: diagonal opening: third stone two from the first, beside the second; then an answer of record 55
    {4, 4, {{1, 0}, {0, 1}, {1, 2}, {0, 2}}, {{0, 0}, {0, 3}, {2, 1}, {1, 1}}},
    // 44: direct opening (second stone beside the first): third stone at -1,+2 from the first, the second at 0,+1; then an answer of record 63
    {4, 1, {{1, 0}, {1, 1}, {0, 2}, {0, 0}}, {{2, 2}}},
    // 45: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1; then an answer of record 61
    {4, 4, {{1, 1}, {1, 2}, {0, 0}, {0, 1}}, {{-1, 0}, {-1, 1}, {-1, -1}, {2, 3}}},
    // 46: direct opening (second stone beside the first): third stone at -1,+0 from the first, the second at 0,+1; then an answer of record 62
    {4, 3, {{1, 0}, {1, 1}, {0, 0}, {2, 0}}, {{0, 2}, {-1, 1}, {3, -1}}},
    // 47: direct opening: three stones in a row, the second between; then an answer of record 75
    {4, 2, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{1, -1}, {1, 2}}},
    // 48: diagonal opening: three stones on one diagonal, the second between; then an answer of record 64
    {4, 4, {{0, 1}, {1, 2}, {2, 3}, {1, 0}}, {{1, 1}, {3, 0}, {1, 3}, {3, 2}}},
    // 49: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1; then an answer of record 57
    {4, 4, {{2, 0}, {2, 1}, {0, 0}, {1, 0}}, {{1, -1}, {1, 1}, {3, 2}, {0, -1}}},
    // 50: direct opening (second stone beside the first): third stone at -2,+1 from the first, the second at 0,+1; then an answer of record 58
    {4, 4, {{2, 0}, {2, 1}, {0, 1}, {1, 2}}, {{3, 0}, {0, 3}, {3, 2}, {1, 0}}},
    // 51: direct opening (second stone beside the first): third stone at -2,+2 from the first, the second at 0,+1; then an answer of record 59
    {4, 4, {{2, 0}, {2, 1}, {0, 2}, {1, 1}}, {{3, 1}, {0, 1}, {1, 2}, {1, 0}}},
    // 52: diagonal opening (second stone diagonal to the first): third stone at -1,+2 from the first, the second at +1,+1; then an answer of record 76
    {4, 4, {{1, 0}, {2, 1}, {0, 2}, {2, 0}}, {{0, 1}, {3, 1}, {-1, 1}, {2, -1}}},
    // 53: direct opening: third stone diagonal to the first, beside the second
    {3, 1, {{0, 1}, {0, 0}, {1, 0}}, {{1, 1}}},
    // 54: direct opening (second stone beside the first): third stone at -2,-2 from the first, the second at 0,+1
    {3, 4, {{2, 2}, {2, 3}, {0, 0}}, {{1, 1}, {3, 2}, {3, 3}, {1, 3}}},
    // 55: diagonal opening: third stone two from the first, beside the second
    {3, 4, {{1, 0}, {0, 1}, {1, 2}}, {{0, 2}, {0, 0}, {2, 0}, {2, 2}}},
    // 56: direct opening (second stone beside the first): third stone at -2,-1 from the first, the second at 0,+1
    {3, 4, {{2, 1}, {2, 2}, {0, 0}}, {{3, 2}, {1, 2}, {3, 0}, {3, 1}}},
    // 57: direct opening (second stone beside the first): third stone at -2,+0 from the first, the second at 0,+1
    {3, 4, {{2, 0}, {2, 1}, {0, 0}}, {{1, 0}, {3, 0}, {3, -1}, {1, 2}}},
    // 58: direct opening (second stone beside the first): third stone at -2,+1 from the first, the second at 0,+1
    {3, 4, {{2, 0}, {2, 1}, {0, 1}}, {{1, 0}, {1, 2}, {0, 0}, {-1, 2}}},
    // 59: direct opening (second stone beside the first): third stone at -2,+2 from the first, the second at 0,+1
    {3, 2, {{2, 0}, {2, 1}, {0, 2}}, {{1, 1}, {1, 0}}},
    // 60: direct opening (second stone beside the first): third stone at -1,-2 from the first, the second at 0,+1
    {3, 4, {{1, 2}, {1, 3}, {0, 0}}, {{-1, 1}, {2, 2}, {0, 3}, {2, 1}}},
    // 61: direct opening (second stone beside the first): third stone at -1,-1 from the first, the second at 0,+1
    {3, 4, {{1, 1}, {1, 2}, {0, 0}}, {{0, 1}, {2, 1}, {-1, -1}, {2, 2}}},
    // 62: direct opening (second stone beside the first): third stone at -1,+0 from the first, the second at 0,+1
    {3, 4, {{1, 0}, {1, 1}, {0, 0}}, {{2, 0}, {-1, 0}, {0, 1}, {0, -1}}},
    // 63: direct opening (second stone beside the first): third stone at -1,+2 from the first, the second at 0,+1
    {3, 4, {{1, 0}, {1, 1}, {0, 2}}, {{0, 0}, {-1, 0}, {0, 1}, {-1, 1}}},
    // 64: diagonal opening: three stones on one diagonal, the second between
    {3, 4, {{0, 0}, {1, 1}, {2, 2}}, {{1, -1}, {-1, 1}, {3, 1}, {1, 3}}},
    // 65: direct opening (second stone beside the first): third stone at +0,-2 from the first, the second at 0,+1
    {3, 4, {{0, 2}, {0, 3}, {0, 0}}, {{-1, 3}, {1, 3}, {-1, 2}, {1, 2}}},
    // 66: direct opening (second stone beside the first): third stone at +0,-1 from the first, the second at 0,+1
    {3, 4, {{0, 1}, {0, 2}, {0, 0}}, {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
    // 67: diagonal opening (second stone diagonal to the first): third stone at -2,-2 from the first, the second at +1,+1
    {3, 4, {{2, 2}, {3, 3}, {0, 0}}, {{4, 3}, {3, 4}, {4, 2}, {2, 4}}},
    // 68: diagonal opening (second stone diagonal to the first): third stone at -2,-1 from the first, the second at +1,+1
    {3, 4, {{2, 1}, {3, 2}, {0, 0}}, {{2, 3}, {2, 2}, {4, 1}, {3, 0}}},
    // 69: diagonal opening (second stone diagonal to the first): third stone at -2,+0 from the first, the second at +1,+1
    {3, 4, {{2, 0}, {3, 1}, {0, 0}}, {{1, 0}, {3, 0}, {2, -1}, {3, -1}}},
    // 70: diagonal opening (second stone diagonal to the first): third stone at -2,+1 from the first, the second at +1,+1
    {3, 4, {{2, 0}, {3, 1}, {0, 1}}, {{2, -1}, {3, 0}, {2, 2}, {4, 1}}},
    // 71: diagonal opening (second stone diagonal to the first): third stone at -2,+2 from the first, the second at +1,+1
    {3, 4, {{2, 0}, {3, 1}, {0, 2}}, {{3, -1}, {2, -1}, {1, 1}, {3, 0}}},
    // 72: diagonal opening (second stone diagonal to the first): third stone at -1,-1 from the first, the second at +1,+1
    {3, 4, {{1, 1}, {2, 2}, {0, 0}}, {{1, -1}, {-1, 1}, {1, 0}, {2, 0}}},
    // 73: diagonal opening (second stone diagonal to the first): third stone at -1,+0 from the first, the second at +1,+1
    {3, 4, {{1, 0}, {2, 1}, {0, 0}}, {{1, -1}, {2, 0}, {2, -1}, {1, 1}}},
    // 74: diagonal opening (second stone diagonal to the first): third stone at -1,+1 from the first, the second at +1,+1
    {3, 4, {{1, 0}, {2, 1}, {0, 1}}, {{-1, 2}, {1, 2}, {1, -1}, {2, -1}}},
    // 75: direct opening: three stones in a row, the second between
    {3, 6, {{0, 0}, {1, 0}, {2, 0}}, {{1, 1}, {1, -1}, {0, 2}, {0, -2}, {2, 2}, {2, -2}}},
    // 76: diagonal opening (second stone diagonal to the first): third stone at -1,+2 from the first, the second at +1,+1
    {3, 4, {{1, 0}, {2, 1}, {0, 2}}, {{1, 2}, {2, 0}, {0, 1}, {2, -1}}},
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
