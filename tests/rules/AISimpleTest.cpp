// The primary level's scorer: cell values along a line, and the order in which it prefers
// its own five, a block of the other side's five and the double-threat rule.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/AISimple.h"
#include "rules/Random.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Puts the stones of side 0 and side 1 on a fresh 13 x 13 board. Sides alternate as the
// record demands, so a side with fewer stones is padded with stones far away in the corner
// row (y = 12), which never touch the cells under test.
void setUp(AISimple& ai, const Cells& first, const Cells& second) {
    ai.start(13);
    size_t i = 0, j = 0;
    int pad = 12;
    while (i < first.size() || j < second.size()) {
        if (i < first.size())
            ai.move(first[i].first, first[i].second), ++i;
        else
            ai.move(pad, 12), pad -= 2;
        if (j < second.size())
            ai.move(second[j].first, second[j].second), ++j;
        else if (i < first.size())
            ai.move(pad, 12), pad -= 2;
    }
}

struct EvalCase {
    const char* what;
    Cells first;  // side 0 stones
    int x, y;     // cell valued for side 0
    int expected;
};

TEST(AISimple, EvalCellValues) {
    const std::vector<EvalCase> cases = {
        {"one own stone next to it", {{7, 6}}, 6, 6, 16},
        {"two in a row next to it", {{7, 6}, {8, 6}}, 6, 6, 49},
        {"three in a row next to it", {{7, 6}, {8, 6}, {9, 6}}, 6, 6, 2000},
        {"four in a row next to it", {{7, 6}, {8, 6}, {9, 6}, {10, 6}}, 6, 6, 100000},
        {"four split around it", {{4, 6}, {5, 6}, {7, 6}, {8, 6}}, 6, 6, 100000},
        {"one own stone on each side", {{5, 6}, {7, 6}}, 6, 6, 64},
        {"corner, own stone beside it", {{1, 0}}, 0, 0, 1},
        {"diagonal stone, open", {{7, 7}}, 6, 6, 16},
    };
    for (const auto& c : cases) {
        AISimple ai;
        setUp(ai, c.first, {});
        EXPECT_EQ(ai.evalCell(c.x, c.y, PIECE_FIRST), c.expected) << c.what;
    }
}

TEST(AISimple, OnlyOtherSideStonesScoreNothing) {
    AISimple ai;
    setUp(ai, {{0, 12}}, {{7, 6}});
    EXPECT_EQ(ai.evalCell(6, 6, PIECE_FIRST), 0);
    EXPECT_EQ(ai.evalCell(6, 6, PIECE_SECOND), 16);
}

TEST(AISimple, BlockedLineWithoutRoomAddsNothing) {
    // Side 1 walls the row at (3, 6) and (8, 6): four cells of room, no five possible.
    AISimple ai;
    setUp(ai, {{5, 6}, {0, 12}}, {{3, 6}, {8, 6}});
    EXPECT_EQ(ai.evalCell(6, 6, PIECE_FIRST), 0);
}

TEST(AISimple, CountReadsOffBoardAsOutside) {
    AISimple ai;
    setUp(ai, {{11, 0}, {12, 0}}, {});
    EXPECT_EQ(ai.count(10, 0, 1, 0, PIECE_FIRST), 2);
    EXPECT_EQ(ai.count(10, 0, 1, 0, PIECE_OUTSIDE), 2);
    EXPECT_EQ(ai.count(10, 0, 1, 0, PIECE_EMPTY), 1);
}

TEST(AISimple, IsCandLooksAtTheThreeByThreeBlock) {
    AISimple ai;
    setUp(ai, {{6, 6}}, {});
    EXPECT_TRUE(ai.isCand(6, 6));
    EXPECT_TRUE(ai.isCand(5, 5));
    EXPECT_TRUE(ai.isCand(7, 7));
    EXPECT_FALSE(ai.isCand(8, 6));
    EXPECT_FALSE(ai.isCand(4, 4));
}

struct ChoiceCase {
    const char* what;
    Cells first, second;  // stones of side 0 and side 1; side 0 is to move
    Cells allowed;        // the move must be one of these
};

TEST(AISimple, Choices) {
    const std::vector<ChoiceCase> cases = {
        {"empty board: the centre", {}, {}, {{6, 6}}},
        // Side 0 has four with one free end; side 1 threatens five too. The own five wins.
        {"own five first",
         {{2, 2}, {3, 2}, {4, 2}, {5, 2}},
         {{2, 8}, {3, 8}, {4, 8}, {5, 8}},
         {{1, 2}, {6, 2}}},
        // Only side 1 threatens five: block it (the own shape is far weaker).
        {"block the other's five",
         {{0, 0}, {12, 0}, {6, 0}, {0, 6}},
         {{3, 8}, {4, 8}, {5, 8}, {6, 8}},
         {{2, 8}, {7, 8}}},
        // Side 0 makes an open four from an open three; side 1's three is only a defence.
        {"own open three beats the other's open three (90000 rule)",
         {{4, 4}, {5, 4}, {6, 4}},
         {{4, 9}, {5, 9}, {6, 9}},
         {{3, 4}, {7, 4}}},
    };
    for (const auto& c : cases) {
        _setRandomSeed(7);
        AISimple ai;
        if (c.first.empty() && c.second.empty())
            ai.start(13);
        else
            setUp(ai, c.first, c.second);
        // Side 0 must be to move: the record alternates, so both sides hold equal counts.
        ASSERT_EQ(ai.game().who, PIECE_FIRST) << c.what;
        int x = -1, y = -1;
        ai.yourTurn(x, y, 0, 0);
        bool ok = false;
        for (auto [ax, ay] : c.allowed) ok = ok || (ax == x && ay == y);
        EXPECT_TRUE(ok) << c.what << ": chose " << x << "," << y;
    }
}

TEST(AISimple, DoubleTwoThousandScoresNinetyThousand) {
    // At (6, 6) side 0 makes three-in-a-row shapes worth 2000 and so would side 1: the cell
    // gets 90000, above the 80000 of a pure defence and below an own five.
    AISimple ai;
    setUp(ai, {{7, 6}, {8, 6}, {9, 6}, {0, 12}}, {{6, 7}, {6, 8}, {6, 9}, {12, 0}});
    // Side 0 to move: (6, 6) is both its open four and side 1's open-four point.
    ASSERT_EQ(ai.evalCell(6, 6, PIECE_FIRST), 2000);
    ASSERT_EQ(ai.evalCell(6, 6, PIECE_SECOND), 2000);
    int x = -1, y = -1;
    ai.yourTurn(x, y, 0, 0);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(6, 6));
}

TEST(AISimple, Name) {
    EXPECT_STREQ(AISimple().name(), "AI - Simple (24.11.2001)");
}

}  // namespace
