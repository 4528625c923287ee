// The game record: five and overlines, the recorded line, draws, undo after the end.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/OXGame.h"
#include "rules/Random.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Plays the cells in order on a fresh 13 x 13 record; returns the result of the last move.
bool play(OXGame& g, const Cells& cells, int size = 13) {
    g.start(size);
    bool over = false;
    for (auto [x, y] : cells) over = g.move(x, y);
    return over;
}

Cells recordedFive(const OXGame& g) {
    Cells c;
    for (auto& f : g.fiveCells) c.emplace_back(f[0], f[1]);
    return c;
}

TEST(OXGame, FreshRecordRefusesMovesUntilStart) {
    OXGame g;
    EXPECT_TRUE(g.finished);
    EXPECT_EQ(g.winner, 2);
    EXPECT_TRUE(g.move(3, 3));
    EXPECT_EQ(g.moveCount, 0);
    g.start(13);
    EXPECT_EQ(g.who, PIECE_FIRST);
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y) ASSERT_EQ(g.cell[x][y], PIECE_EMPTY);
}

// Side 0 plays the listed cells, side 1 answers far away in the top row.
Cells firstSideLine(const Cells& own) {
    Cells out;
    int i = 0;
    for (auto c : own) {
        out.push_back(c);
        out.emplace_back(i * 2 % 13, i < 7 ? 12 : 11);  // spaced out, never five
        ++i;
    }
    out.pop_back();
    return out;
}

TEST(OXGame, FivesAndOverlinesEndTheGameWithTheRecordedLine) {
    struct Case {
        const char* what;
        Cells own;  // side 0's stones, the last one ends the game
        Cells five;
    };
    const Case cases[] = {
        {"horizontal five",
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}},
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"filled in the middle",
         {{2, 5}, {3, 5}, {5, 5}, {6, 5}, {4, 5}},
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"overline starts at the backward end",
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {7, 5}, {8, 5}, {6, 5}},
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"up-right diagonal",
         {{0, 10}, {1, 9}, {2, 8}, {3, 7}, {4, 6}},
         {{0, 10}, {1, 9}, {2, 8}, {3, 7}, {4, 6}}},
        {"horizontal wins over vertical",
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 1}},
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OXGame g;
        EXPECT_TRUE(play(g, firstSideLine(c.own)));
        EXPECT_EQ(g.winner, 0);
        EXPECT_EQ(g.who, PIECE_SECOND);  // the turn passes even after the end
        EXPECT_EQ(recordedFive(g), c.five);
        for (auto [x, y] : c.five) EXPECT_TRUE(g.isWinPoint(x, y));
    }
}

TEST(OXGame, FullBoardIsADrawUnlessTheLastStoneMakesFive) {
    // A 5 x 5 board filled column-pair by column-pair never gives five in a row:
    // the pattern AABBA / BBAAB shifted per row keeps every line mixed.
    const int n = 5;
    const char* rows[n] = {"AABBA", "BBAAB", "AABBA", "BBAAB", "AABBA"};
    Cells a, b;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) (rows[y][x] == 'A' ? a : b).emplace_back(x, y);
    ASSERT_EQ(a.size(), 13u);
    Cells order;
    for (size_t i = 0; i < a.size(); ++i) {
        order.push_back(a[i]);
        if (i < b.size()) order.push_back(b[i]);
    }
    OXGame g;
    g.start(n);
    for (size_t i = 0; i + 1 < order.size(); ++i)
        ASSERT_FALSE(g.move(order[i].first, order[i].second));
    EXPECT_TRUE(g.move(order.back().first, order.back().second));
    EXPECT_EQ(g.winner, 2);
    EXPECT_FALSE(g.isWinPoint(order.back().first, order.back().second));
}

TEST(OXGame, UndoAfterTheEndKeepsTheRecordFinished) {
    OXGame g;
    play(g, firstSideLine({{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
    int x = -1, y = -1;
    g.undo(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(6, 5));
    EXPECT_EQ(g.cell[6][5], PIECE_EMPTY);
    EXPECT_EQ(g.who, PIECE_FIRST);
    EXPECT_TRUE(g.finished);
    EXPECT_EQ(g.winner, 0);
    EXPECT_TRUE(g.move(6, 5));
    EXPECT_EQ(g.cell[6][5], PIECE_EMPTY);
}

TEST(OXGame, WinPointNeedsAWinnerOfThisGame) {
    OXGame g;
    play(g, firstSideLine({{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
    g.start(13);  // fiveCells survive start, but there is no winner now
    EXPECT_FALSE(g.isWinPoint(2, 5));
}

TEST(OXGame, MoveByIndexIgnoresIndexesOutsideTheGame) {
    OXGame g;
    play(g, {{6, 6}, {7, 7}});
    int x = 42, y = 43;
    g.getMoveByIndex(-1, x, y);
    g.getMoveByIndex(2, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(42, 43));
    g.getMoveByIndex(1, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(7, 7));
}

// Asked about a cell off the board, the line scan must stop at once instead of counting the
// off-board positions around it as a line.
TEST(OXGame, FiveInRowOffTheBoardIsFalse) {
    OXGame g;
    g.start(13);
    EXPECT_FALSE(g.is5inRow(-1, 5));
    EXPECT_FALSE(g.is5inRow(13, 13));
}

TEST(Random, ModuloRangeAndFixedSeedRepeats) {
    _setRandomSeed(7);
    _randomize();
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) {
        int v = _random(4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        first.push_back(v);
    }
    EXPECT_GE(_random(0), 0);
    _setRandomSeed(7);
    _randomize();
    std::vector<int> second;
    for (int i = 0; i < 100; ++i) second.push_back(_random(4));
    EXPECT_EQ(first, second);
}

}  // namespace
