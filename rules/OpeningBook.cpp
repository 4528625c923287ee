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
    // 3: line of record 42, 11 stones: direct opening: third stone diagonal to the first, beside the second, after side 1's answer
    {11, 2, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {1, 3}, {0, 4}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {0, 3}}, {{-1, 3}, {2, 3}}},
    // 4: line of record 42, 9 stones: direct opening: third stone diagonal to the first, beside the second, after side 1's answer
    {9, 2, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {1, 3}, {0, 4}, {1, 0}, {1, 1}, {2, 0}}, {{3, 0}, {4, 0}}},
    // 5: line of record 43, 9 stones: direct opening: three stones in a row, the second between, after side 1's answer
    {9, 4, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 0}, {0, 2}, {1, 2}, {1, 0}, {3, 2}}, {{3, 0}, {1, -1}, {3, 3}, {4, 2}}},
    // 6: line of record 44, 9 stones: diagonal opening: three stones on one diagonal, the second between, after side 1's answer
    {9, 1, {{1, 1}, {2, 2}, {3, 3}, {2, 0}, {2, 1}, {3, 1}, {4, 2}, {1, 3}, {0, 4}}, {{2, 4}}},
    // 7: line of record 45, 9 stones: diagonal opening: third stone two from the first, beside the second, after side 1's answer
    {9, 2, {{1, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2}, {1, 0}, {0, 1}, {2, 1}, {2, 3}}, {{-1, 0}, {3, 4}}},
    // 8: line of record 46, 9 stones: direct opening: second stone beside the first (direct), third stone at -2,-2 from the first, after side 1's answer
    {9, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}, {1, 2}, {0, 2}, {2, 0}, {1, 0}, {2, 1}}, {{0, 3}}},
    // 9: line of record 47, 9 stones: direct opening: second stone beside the first (direct), third stone at -2,-1 from the first, after side 1's answer
    {9, 2, {{2, 1}, {2, 2}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 3}, {2, 3}}, {{-1, 0}, {3, 4}}},
    // 10: line of record 42, 8 stones: direct opening: third stone diagonal to the first, beside the second, after side 1's answer
    {8, 1, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {1, 3}, {0, 4}, {1, 0}, {1, 1}}, {{2, 0}}},
    // 11: line of record 43, 8 stones: direct opening: three stones in a row, the second between, after side 1's answer
    {8, 1, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 0}, {0, 2}, {1, 2}, {1, 0}}, {{3, 2}}},
    // 12: line of record 42, 7 stones: direct opening: third stone diagonal to the first, beside the second, after side 1's answer
    {7, 2, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {1, 3}, {0, 4}, {1, 0}}, {{1, 1}, {1, 2}}},
    // 13: line of record 43, 7 stones: direct opening: three stones in a row, the second between, after side 1's answer
    {7, 2, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 0}, {0, 2}, {1, 2}}, {{1, 0}, {1, -1}}},
    // 14: line of record 44, 7 stones: diagonal opening: three stones on one diagonal, the second between, after side 1's answer
    {7, 2, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}, {2, 1}, {3, 2}}, {{0, 3}, {3, 0}}},
    // 15: line of record 45, 7 stones: diagonal opening: third stone two from the first, beside the second, after side 1's answer
    {7, 1, {{1, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2}, {1, 0}, {0, 1}}, {{2, 1}}},
    // 16: line of record 46, 7 stones: direct opening: second stone beside the first (direct), third stone at -2,-2 from the first, after side 1's answer
    {7, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}, {1, 2}, {0, 2}, {2, 0}}, {{1, 0}}},
    // 17: line of record 47, 7 stones: direct opening: second stone beside the first (direct), third stone at -2,-1 from the first, after side 1's answer
    {7, 1, {{2, 1}, {2, 2}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 2}}, {{0, 3}}},
    // 18: line of record 48, 7 stones: direct opening: second stone beside the first (direct), third stone at -2,+0 from the first, after side 1's answer
    {7, 2, {{2, 1}, {2, 2}, {0, 1}, {1, 1}, {0, 0}, {0, 2}, {1, 2}}, {{-1, 0}, {2, 0}}},
    // 19: line of record 42, 6 stones: direct opening: third stone diagonal to the first, beside the second, after side 1's answer
    {6, 2, {{2, 1}, {2, 0}, {3, 0}, {3, 1}, {1, 2}, {0, 3}}, {{1, -1}, {4, 2}}},
    // 20: line of record 43, 6 stones: direct opening: three stones in a row, the second between, after side 1's answer
    {6, 1, {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 0}, {0, 2}}, {{1, 2}}},
    // 21: line of record 44, 6 stones: diagonal opening: three stones on one diagonal, the second between, after side 1's answer
    {6, 2, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}, {2, 1}}, {{3, 2}, {0, 3}}},
    // 22: line of record 45, 6 stones: diagonal opening: third stone two from the first, beside the second, after side 1's answer
    {6, 1, {{1, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2}, {1, 0}}, {{0, 1}}},
    // 23: line of record 46, 6 stones: direct opening: second stone beside the first (direct), third stone at -2,-2 from the first, after side 1's answer
    {6, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}, {1, 2}, {0, 2}}, {{2, 0}}},
    // 24: line of record 47, 6 stones: direct opening: second stone beside the first (direct), third stone at -2,-1 from the first, after side 1's answer
    {6, 1, {{2, 1}, {2, 2}, {0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{1, 2}}},
    // 25: line of record 48, 6 stones: direct opening: second stone beside the first (direct), third stone at -2,+0 from the first, after side 1's answer
    {6, 1, {{2, 1}, {2, 2}, {0, 1}, {1, 1}, {0, 0}, {0, 2}}, {{1, 2}}},
    // 26: line of record 49, 6 stones: direct opening: second stone beside the first (direct), third stone at -2,+1 from the first, after side 1's answer
    {6, 1, {{2, 1}, {2, 2}, {0, 2}, {1, 1}, {0, 0}, {0, 1}}, {{1, 0}}},
    // 27: five stones: three of side 0 around a diagonal pair of side 1
    {5, 2, {{2, 2}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{2, 1}, {1, 2}}},
    // 28: line of record 42, 5 stones: direct opening: third stone diagonal to the first, beside the second, after side 1's answer
    {5, 2, {{1, 1}, {1, 0}, {2, 0}, {2, 1}, {0, 2}}, {{-1, 3}, {3, -1}}},
    // 29: line of record 43, 5 stones: direct opening: three stones in a row, the second between, after side 1's answer
    {5, 4, {{0, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 0}}, {{-1, 2}, {0, -1}, {2, -1}, {3, 2}}},
    // 30: line of record 44, 5 stones: diagonal opening: three stones on one diagonal, the second between, after side 1's answer
    {5, 1, {{0, 1}, {1, 2}, {2, 3}, {1, 0}, {1, 1}}, {{2, 1}}},
    // 31: line of record 45, 5 stones: diagonal opening: third stone two from the first, beside the second, after side 1's answer
    {5, 2, {{1, 0}, {0, 1}, {1, 2}, {0, 2}, {1, 1}}, {{1, -1}, {1, 3}}},
    // 32: line of record 46, 5 stones: direct opening: second stone beside the first (direct), third stone at -2,-2 from the first, after side 1's answer
    {5, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}, {1, 2}}, {{0, 2}}},
    // 33: line of record 47, 5 stones: direct opening: second stone beside the first (direct), third stone at -2,-1 from the first, after side 1's answer
    {5, 1, {{2, 1}, {2, 2}, {0, 0}, {1, 0}, {0, 1}}, {{1, 1}}},
    // 34: line of record 48, 5 stones: direct opening: second stone beside the first (direct), third stone at -2,+0 from the first, after side 1's answer
    {5, 1, {{2, 1}, {2, 2}, {0, 1}, {1, 1}, {0, 0}}, {{0, 2}}},
    // 35: line of record 49, 5 stones: direct opening: second stone beside the first (direct), third stone at -2,+1 from the first, after side 1's answer
    {5, 1, {{2, 1}, {2, 2}, {0, 2}, {1, 1}, {0, 0}}, {{0, 1}}},
    // 36: line of record 50, 5 stones: direct opening: second stone beside the first (direct), third stone at -2,+2 from the first, after side 1's answer
    {5, 1, {{2, 0}, {2, 1}, {0, 2}, {1, 1}, {0, 1}}, {{0, 0}}},
    // 37: line of record 51, 5 stones: direct opening: second stone beside the first (direct), third stone at -1,-2 from the first, after side 1's answer
    {5, 2, {{2, 2}, {2, 3}, {1, 0}, {1, 2}, {0, 1}}, {{-1, 2}, {2, -1}}},
    // 38: line of record 52, 5 stones: direct opening: second stone beside the first (direct), third stone at -1,-1 from the first, after side 1's answer
    {5, 1, {{1, 1}, {1, 2}, {0, 0}, {2, 2}, {0, 2}}, {{0, 1}}},
    // 39: line of record 62, 5 stones: direct opening: second stone beside the first (direct), third stone at -1,+0 from the first
    {5, 1, {{1, 0}, {1, 1}, {0, 0}, {2, 0}, {0, 2}}, {{0, 1}}},
    // 40: line of record 63, 5 stones: direct opening: second stone beside the first (direct), third stone at -1,+2 from the first
    {5, 3, {{2, 0}, {2, 1}, {1, 2}, {1, 1}, {0, 1}}, {{-1, 0}, {2, 3}, {1, 0}}},
    // 41: line of record 65, 5 stones: direct opening: second stone beside the first (direct), third stone at +0,-2 from the first
    {5, 1, {{1, 2}, {1, 3}, {1, 0}, {0, 1}, {0, 2}}, {{2, 2}}},
    // 42: line of record 53: direct opening: third stone diagonal to the first, beside the second, after side 1's answer
    {4, 4, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {{-1, -1}, {-1, 2}, {2, -1}, {2, 2}}},
    // 43: line of record 75: direct opening: three stones in a row, the second between, after side 1's answer
    {4, 1, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{1, -1}}},
    // 44: line of record 64: diagonal opening: three stones on one diagonal, the second between, after side 1's answer
    {4, 1, {{0, 1}, {1, 2}, {2, 3}, {1, 0}}, {{1, 1}}},
    // 45: line of record 55: diagonal opening: third stone two from the first, beside the second, after side 1's answer
    {4, 1, {{1, 0}, {0, 1}, {1, 2}, {0, 2}}, {{1, 1}}},
    // 46: line of record 54: direct opening: second stone beside the first (direct), third stone at -2,-2 from the first, after side 1's answer
    {4, 1, {{2, 2}, {2, 3}, {0, 0}, {1, 1}}, {{1, 2}}},
    // 47: line of record 56: direct opening: second stone beside the first (direct), third stone at -2,-1 from the first, after side 1's answer
    {4, 2, {{2, 1}, {2, 2}, {0, 0}, {1, 0}}, {{0, 1}, {1, 2}}},
    // 48: line of record 57: direct opening: second stone beside the first (direct), third stone at -2,+0 from the first, after side 1's answer
    {4, 2, {{2, 0}, {2, 1}, {0, 0}, {1, 0}}, {{0, -1}, {1, 1}}},
    // 49: line of record 58: direct opening: second stone beside the first (direct), third stone at -2,+1 from the first, after side 1's answer
    {4, 1, {{2, 0}, {2, 1}, {0, 1}, {1, 0}}, {{0, -1}}},
    // 50: line of record 59: direct opening: second stone beside the first (direct), third stone at -2,+2 from the first, after side 1's answer
    {4, 2, {{2, 0}, {2, 1}, {0, 2}, {1, 1}}, {{0, 1}, {3, 1}}},
    // 51: line of record 60: direct opening: second stone beside the first (direct), third stone at -1,-2 from the first, after side 1's answer
    {4, 1, {{1, 2}, {1, 3}, {0, 0}, {0, 2}}, {{-1, 1}}},
    // 52: line of record 61: direct opening: second stone beside the first (direct), third stone at -1,-1 from the first, after side 1's answer
    {4, 1, {{1, 1}, {1, 2}, {0, 0}, {2, 2}}, {{0, 2}}},
    // 53: direct opening: third stone diagonal to the first, beside the second
    {3, 1, {{0, 1}, {0, 0}, {1, 0}}, {{1, 1}}},
    // 54: direct opening: second stone beside the first (direct), third stone at -2,-2 from the first
    {3, 1, {{2, 2}, {2, 3}, {0, 0}}, {{1, 1}}},
    // 55: diagonal opening: third stone two from the first, beside the second
    {3, 4, {{1, 0}, {0, 1}, {1, 2}}, {{0, 2}, {0, 0}, {2, 0}, {2, 2}}},
    // 56: direct opening: second stone beside the first (direct), third stone at -2,-1 from the first
    {3, 4, {{2, 1}, {2, 2}, {0, 0}}, {{1, 0}, {1, 2}, {3, 1}, {3, 2}}},
    // 57: direct opening: second stone beside the first (direct), third stone at -2,+0 from the first
    {3, 1, {{2, 0}, {2, 1}, {0, 0}}, {{1, 0}}},
    // 58: direct opening: second stone beside the first (direct), third stone at -2,+1 from the first
    {3, 1, {{2, 0}, {2, 1}, {0, 1}}, {{1, 0}}},
    // 59: direct opening: second stone beside the first (direct), third stone at -2,+2 from the first
    {3, 1, {{2, 0}, {2, 1}, {0, 2}}, {{1, 1}}},
    // 60: direct opening: second stone beside the first (direct), third stone at -1,-2 from the first
    {3, 2, {{1, 2}, {1, 3}, {0, 0}}, {{0, 2}, {2, 2}}},
    // 61: direct opening: second stone beside the first (direct), third stone at -1,-1 from the first
    {3, 1, {{1, 1}, {1, 2}, {0, 0}}, {{2, 2}}},
    // 62: direct opening: second stone beside the first (direct), third stone at -1,+0 from the first
    {3, 1, {{1, 0}, {1, 1}, {0, 0}}, {{2, 0}}},
    // 63: direct opening: second stone beside the first (direct), third stone at -1,+2 from the first
    {3, 1, {{1, 0}, {1, 1}, {0, 2}}, {{0, 1}}},
    // 64: diagonal opening: three stones on one diagonal, the second between
    {3, 4, {{0, 0}, {1, 1}, {2, 2}}, {{1, -1}, {-1, 1}, {3, 1}, {1, 3}}},
    // 65: direct opening: second stone beside the first (direct), third stone at +0,-2 from the first
    {3, 4, {{0, 2}, {0, 3}, {0, 0}}, {{-1, 1}, {-1, 2}, {-1, 3}, {1, 1}}},
    // 66: direct opening: second stone beside the first (direct), third stone at +0,-1 from the first
    {3, 2, {{0, 1}, {0, 2}, {0, 0}}, {{-1, 1}, {1, 1}}},
    // 67: diagonal opening: second stone diagonal to the first, third stone at -2,-2 from the first
    {3, 2, {{2, 2}, {3, 3}, {0, 0}}, {{2, 3}, {3, 2}}},
    // 68: diagonal opening: second stone diagonal to the first, third stone at -2,-1 from the first
    {3, 1, {{2, 1}, {3, 2}, {0, 0}}, {{2, 2}}},
    // 69: diagonal opening: second stone diagonal to the first, third stone at -2,+0 from the first
    {3, 1, {{2, 0}, {3, 1}, {0, 0}}, {{1, 0}}},
    // 70: diagonal opening: second stone diagonal to the first, third stone at -2,+1 from the first
    {3, 2, {{2, 0}, {3, 1}, {0, 1}}, {{1, 0}, {3, 0}}},
    // 71: diagonal opening: second stone diagonal to the first, third stone at -2,+2 from the first
    {3, 1, {{2, 0}, {3, 1}, {0, 2}}, {{1, 1}}},
    // 72: diagonal opening: second stone diagonal to the first, third stone at -1,-1 from the first
    {3, 4, {{1, 1}, {2, 2}, {0, 0}}, {{0, 2}, {2, 0}, {0, 1}, {1, 0}}},
    // 73: diagonal opening: second stone diagonal to the first, third stone at -1,+0 from the first
    {3, 1, {{1, 0}, {2, 1}, {0, 0}}, {{2, 0}}},
    // 74: diagonal opening: second stone diagonal to the first, third stone at -1,+1 from the first
    {3, 1, {{1, 0}, {2, 1}, {0, 1}}, {{2, -1}}},
    // 75: direct opening: three stones in a row, the second between
    {3, 6, {{0, 0}, {1, 0}, {2, 0}}, {{1, 1}, {1, -1}, {0, 2}, {0, -2}, {2, 2}, {2, -2}}},
    // 76: diagonal opening: second stone diagonal to the first, third stone at -1,+2 from the first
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
