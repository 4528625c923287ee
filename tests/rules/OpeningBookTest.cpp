// The opening book's lookup on a plain board: the one-stone and two-stone answers, shapes at
// the edge, and crowded boards that no record holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "rules/OpeningBook.h"
#include "rules/Random.h"

namespace {

constexpr int N = 13;

using Board = OpeningBook::Board;

Board alternate(const std::vector<std::pair<int, int>>& moves) {
    Board b;
    for (size_t i = 0; i < moves.size(); ++i)
        b.put(moves[i].first, moves[i].second, static_cast<OXPiece>(i % 2));
    return b;
}

TEST(OpeningBook, OneStoneGetsAnEvenNeighbour) {
    _setRandomSeed(11);
    const Board b = alternate({{6, 6}});
    std::map<std::pair<int, int>, int> seen;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        int x = -1, y = -1;
        ASSERT_TRUE(b.ask(x, y));
        ASSERT_LE(std::max(std::abs(x - 6), std::abs(y - 6)), 1);
        ASSERT_FALSE(x == 6 && y == 6);
        seen[{x, y}] += 1;
    }
    ASSERT_EQ(seen.size(), 8u);
    for (const auto& s : seen) EXPECT_NEAR(s.second, draws / 8, draws / 8 / 5);
}

TEST(OpeningBook, SideBySidePairGetsTheRowsAboveAndBelow) {
    _setRandomSeed(12);
    const Board b = alternate({{6, 6}, {7, 6}});
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 2000; ++i) {
        int x = -1, y = -1;
        ASSERT_TRUE(b.ask(x, y));
        seen.insert({x, y});
    }
    std::set<std::pair<int, int>> want;
    for (int x = 5; x <= 8; ++x) want.insert({x, 5}), want.insert({x, 7});
    EXPECT_EQ(seen, want);
}

TEST(OpeningBook, ShapesAtTheEdgeAreNotRecognised) {
    // A stone on the left edge shifts the left anchor; a diagonal pair whose first stone
    // stands there is found in no orientation. The same pair in the open is answered.
    int x = -7, y = -7;
    EXPECT_FALSE(alternate({{0, 5}, {1, 6}}).ask(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(-7, -7));
    EXPECT_TRUE(alternate({{4, 5}, {5, 6}}).ask(x, y));
    EXPECT_FALSE(alternate({{6, 0}, {7, 1}}).ask(x, y)) << "first stone on the top edge";
}

TEST(OpeningBook, CornerStoneGetsOnlyItsOnBoardNeighbours) {
    // In the corner only the orientations anchored on the right and bottom read the stone;
    // a drawn answer off the board fails that orientation, so some draws give no answer.
    _setRandomSeed(14);
    const Board b = alternate({{0, 0}});
    std::set<std::pair<int, int>> seen;
    int none = 0;
    for (int i = 0; i < 2000; ++i) {
        int x = -1, y = -1;
        if (b.ask(x, y))
            seen.insert({x, y});
        else
            ++none;
    }
    const std::set<std::pair<int, int>> want = {{1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(seen, want);
    EXPECT_GT(none, 0);
}

TEST(OpeningBook, AnswersKeepOffStonesAndTheBoardEdge) {
    // A pair at distance 2 near the edge: orientations whose answer would leave the board
    // fail, the others answer on an empty cell.
    _setRandomSeed(13);
    const Board b = alternate({{2, 2}, {4, 4}});
    for (int i = 0; i < 200; ++i) {
        int x = -1, y = -1;
        if (!b.ask(x, y)) continue;
        ASSERT_TRUE(x >= 0 && y >= 0 && x < N && y < N);
        ASSERT_EQ(b(x + 4, y + 4), PIECE_EMPTY);
    }
}

TEST(OpeningBook, CrowdedBoardsAreNeverAnswered) {
    // The fifteen-stone record is answered; one stone more and the book is silent.
    const OpeningBook::Record& r = OpeningBook::records()[0];
    ASSERT_EQ(r.g, 15);
    std::vector<std::pair<int, int>> moves;
    for (int j = 0; j < r.g; ++j) moves.push_back({r.moves[j][0] + 3, r.moves[j][1] + 3});
    int x = -1, y = -1;
    EXPECT_TRUE(alternate(moves).ask(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(r.replies[0][0] + 3, r.replies[0][1] + 3));
    moves.push_back({12, 12});
    for (int extra = 0; extra < 10; ++extra) {
        x = y = -1;
        EXPECT_FALSE(alternate(moves).ask(x, y)) << moves.size() << " stones";
        moves.push_back({extra, 12});
    }
}

}  // namespace
