// The strong AI reads its opening book from its own model: the candidate box gives the
// anchors, so the answers land where the book's plain-board lookup puts them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "rules/AIVazeru.h"
#include "rules/Random.h"

namespace {

using Cell = std::pair<int, int>;

std::set<Cell> answers(AIVazeru& ai, int draws) {
    std::set<Cell> seen;
    for (int i = 0; i < draws; ++i) {
        int x = -1, y = -1;
        if (ai.databaseMove(x, y)) seen.insert({x, y});
    }
    return seen;
}

TEST(AIVazeruBook, PairInTheMiddleGetsTheRowsAboveAndBelow) {
    _setRandomSeed(21);
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    ai->move(6, 6);
    ai->move(7, 6);
    std::set<Cell> want;
    for (int x = 5; x <= 8; ++x) want.insert({x, 5}), want.insert({x, 7});
    EXPECT_EQ(answers(*ai, 2000), want);
}

TEST(AIVazeruBook, OneStoneGetsANeighbourAndTheModelIsUntouched) {
    _setRandomSeed(22);
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    ai->move(6, 6);
    const int before = ai->moveCount;
    const auto seen = answers(*ai, 1000);
    EXPECT_EQ(seen.size(), 8u);
    for (auto [x, y] : seen) EXPECT_EQ(std::max(std::abs(x - 6), std::abs(y - 6)), 1);
    EXPECT_EQ(ai->moveCount, before);
    EXPECT_EQ(ai->who, PIECE_SECOND);
}

TEST(AIVazeruBook, EdgeShapesAndCrowdedBoards) {
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    ai->move(0, 5);  // first stone on the left edge shifts the left anchor
    ai->move(1, 6);
    int x = -7, y = -7;
    EXPECT_FALSE(ai->databaseMove(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(-7, -7));
    // Sixteen stones: more than any record holds.
    ai->start(13);
    for (int k = 0; k < 16; ++k) ai->move(2 + (k % 4) * 2 + (k / 8), 3 + (k / 4) * 2);
    EXPECT_FALSE(ai->databaseMove(x, y));
}

}  // namespace
