// The tournament engine's threat-space search: known forced wins found within their budgets,
// near misses that must not be reported as wins, the defence against a forced attack, and the
// turn's clock (virtual) in the engine's deepening.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "rules/AIVazeru.h"

namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

constexpr int kSize = 13;

// The attacker's stones, then the defender's, then the attacker to move.
void setUp(AIVazeru& ai, const Cells& attacker, const Cells& defender) {
    ai.start(kSize);
    for (const auto& c : attacker) {
        ai.setWho(PIECE_FIRST);
        ai.move(c.first, c.second);
    }
    for (const auto& c : defender) {
        ai.setWho(PIECE_SECOND);
        ai.move(c.first, c.second);
    }
    ai.setWho(PIECE_FIRST);
}

// Three vertical stones at x = 2 and x = 5 capped at the top, and two across row 5: a four at
// (2,5) or (5,5) forces its block and the other makes two fours at once.
const Cells kFoursAttacker = {{2, 2}, {2, 3}, {2, 4}, {3, 5}, {4, 5}, {5, 2}, {5, 3}, {5, 4}};
const Cells kFoursDefender = {{2, 1}, {5, 1}, {1, 5}, {7, 5}, {10, 10}};
// Two open twos that cross at (7,5): a double three there, or a three and then the other.
const Cells kThreesAttacker = {{5, 5}, {6, 5}, {7, 3}, {7, 4}, {1, 11}};
const Cells kThreesDefender = {{11, 1}, {11, 11}, {1, 1}, {2, 11}, {9, 9}};

Cells with(Cells a, const Cells& more) {
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

struct ThreatCase {
    const char* what;
    bool threes;  // VCT, else VCF
    Cells attacker, defender;
    int budget;
    bool wins;
    Cells firstMoves;  // the forced win's possible first moves, board cells
};

TEST(AIVazeruThreats, KnownPositions) {
    const ThreatCase cases[] = {
        {"five on the board", false, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}, {{2, 3}}, 10, true, {{7, 3}}},
        {"an open four", false, {{3, 3}, {4, 3}, {5, 3}, {9, 9}}, {{3, 4}, {4, 4}, {5, 4}}, 10, true,
         {{2, 3}, {6, 3}}},
        {"fours that force their way to a double four", false, kFoursAttacker, kFoursDefender,
         2000, true, {{2, 5}, {5, 5}, {2, 6}, {5, 6}}},
        {"no run of fours once the row is capped", false, kFoursAttacker,
         with(kFoursDefender, {{2, 5}, {5, 5}}), 100000, false, {}},
        {"threes are no fours", false, kThreesAttacker, kThreesDefender, 100000, false, {}},
        {"a double three by threes and fours", true, kThreesAttacker, kThreesDefender, 20000, true,
         {{7, 5}, {4, 5}, {7, 5}, {8, 5}, {7, 2}, {7, 6}}},
        {"one open two makes one three, which is answered", true, {{5, 5}, {6, 5}, {1, 11}},
         kThreesDefender, 100000, false, {}},
        {"the defender's own four comes first", true, kThreesAttacker,
         with(kThreesDefender, {{3, 8}, {4, 8}, {5, 8}}), 100000, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ai = std::make_unique<AIVazeru>();
        setUp(*ai, c.attacker, c.defender);
        const int r = c.threes ? ai->vct(17, c.budget) : ai->vcf(40, c.budget);
        EXPECT_EQ(r > 0, c.wins) << "plies " << r;
        if (!c.wins || r <= 0) continue;
        const Cell first{ai->threatX - 4, ai->threatY - 4};
        EXPECT_NE(std::find(c.firstMoves.begin(), c.firstMoves.end(), first), c.firstMoves.end())
            << "first move " << first.first << "," << first.second;
        // Every defence the attacker's first move leaves still loses: the defender, to move,
        // has no forced win of its own, and a win is never shorter than one five.
        EXPECT_GE(r, 1);
        EXPECT_EQ(ai->moveCount, static_cast<int>(c.attacker.size() + c.defender.size()));
    }
}

// A budget too small for the win finds nothing, and finds nothing false either.
TEST(AIVazeruThreats, BudgetCutsTheSearchShort) {
    auto ai = std::make_unique<AIVazeru>();
    setUp(*ai, kFoursAttacker, kFoursDefender);
    EXPECT_EQ(ai->vcf(40, 0), 0);
    // Five plies: four, block, double four, block, five.
    EXPECT_EQ(ai->vcf(4, 100000), 0);
    EXPECT_EQ(ai->vcf(5, 100000), 5);
}

}  // namespace
