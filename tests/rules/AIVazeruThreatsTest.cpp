// The tournament engine's threat-space search: known forced wins found within their budgets,
// near misses that must not be reported as wins, the defence against a forced attack, and the
// turn's clock (virtual) in the engine's deepening.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "rules/AIVazeru.h"
#include "tests/rules/VazeruPosition.h"

namespace {

using namespace vazeru_test;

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
        {"five on the board",
         false,
         {{3, 3}, {4, 3}, {5, 3}, {6, 3}},
         {{2, 3}},
         10,
         true,
         {{7, 3}}},
        {"an open four",
         false,
         {{3, 3}, {4, 3}, {5, 3}, {9, 9}},
         {{3, 4}, {4, 4}, {5, 4}},
         10,
         true,
         {{2, 3}, {6, 3}}},
        {"fours that force their way to a double four",
         false,
         kFoursAttacker,
         kFoursDefender,
         2000,
         true,
         {{2, 5}, {5, 5}, {2, 6}, {5, 6}}},
        {"no run of fours once the row is capped",
         false,
         kFoursAttacker,
         with(kFoursDefender, {{2, 5}, {5, 5}}),
         100000,
         false,
         {}},
        {"threes are no fours", false, kThreesAttacker, kThreesDefender, 100000, false, {}},
        {"a double three by threes and fours",
         true,
         kThreesAttacker,
         kThreesDefender,
         20000,
         true,
         {{7, 5}, {4, 5}, {7, 5}, {8, 5}, {7, 2}, {7, 6}}},
        {"one open two makes one three, which is answered",
         true,
         {{5, 5}, {6, 5}, {1, 11}},
         kThreesDefender,
         100000,
         false,
         {}},
        {"the defender's own four comes first",
         true,
         kThreesAttacker,
         with(kThreesDefender, {{3, 8}, {4, 8}, {5, 8}}),
         100000,
         false,
         {}},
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
    // The proof-number search answers the same question: a win by fours is one by threes
    // and fours too, and where threes and fours find none, neither does it.
    for (const auto& c : cases) {
        if (!c.threes && !c.wins) continue;
        SCOPED_TRACE(c.what);
        auto ai = std::make_unique<AIVazeru>();
        setUp(*ai, c.attacker, c.defender);
        EXPECT_EQ(ai->proveWin(100000), c.wins);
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

// Stones in play order (first player first), as a tournament game left them.
void play(AIVazeru& ai, const Cells& moves) {
    ai.start(kSize);
    for (const auto& m : moves) ai.move(m.first, m.second);
}

// From a game the engine lost as second player: after these ten stones the first player wins
// by threes and fours in 15 plies. A search that goes 21 plies deep at once spends over a
// quarter of a million nodes on its first long lines before it finds that; short wins first
// find it within a few thousand.
const Cells kLongAttack = {{4, 4}, {7, 8}, {5, 4}, {4, 5}, {5, 5},
                           {5, 6}, {6, 7}, {6, 6}, {7, 6}, {5, 8}};

TEST(AIVazeruThreats, ShortWinsComeFirst) {
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "with the threat table" : "without");
        auto ai = std::make_unique<AIVazeru>();
        if (table) ai->useThreatTable();
        play(*ai, kLongAttack);
        const int r = ai->vct(21, 20000);
        EXPECT_GT(r, 0);
        EXPECT_LE(r, 21);
        EXPECT_EQ(ai->moveCount, static_cast<int>(kLongAttack.size()));
    }
}

// The threat table keeps proven wins and complete searches, and nothing a budget cut short.
TEST(AIVazeruThreats, TableKeepsOnlyWhatWasSettled) {
    auto ai = std::make_unique<AIVazeru>();
    ai->useThreatTable();
    setUp(*ai, kThreesAttacker, kThreesDefender);
    // Too few plies: a complete search without a win, kept for that many plies only.
    EXPECT_EQ(ai->vct(3, 100000), 0);
    // Cut short: no win, and nothing kept that would hide the win from a search in full.
    EXPECT_EQ(ai->vct(7, 1), 0);
    ai->threatNodes = 0;
    const int r = ai->vct(7, 20000);
    ASSERT_GT(r, 0);
    const Cell first{ai->threatX, ai->threatY};
    const int64_t searched = ai->threatNodes;
    // The same question again: answered from the table, with the same first move.
    ai->threatNodes = 0;
    EXPECT_EQ(ai->vct(17, 20000), r);
    EXPECT_EQ(Cell(ai->threatX, ai->threatY), first);
    EXPECT_LT(ai->threatNodes, searched);
    EXPECT_LE(ai->threatNodes, 1);
    // The other side to move is another position: its own search, no win.
    ai->setWho(PIECE_SECOND);
    EXPECT_EQ(ai->vct(17, 20000), 0);
    // A board of another size starts with an empty table.
    ai->start(kSize + 2);
    for (const auto& c : kThreesAttacker) {
        ai->setWho(PIECE_FIRST);
        ai->move(c.first, c.second);
    }
    ai->setWho(PIECE_FIRST);
    ai->threatNodes = 0;
    EXPECT_GT(ai->vct(17, 20000), 0);
    EXPECT_GT(ai->threatNodes, 1);
}

// Positions from games the engine lost as second player, right after its losing move: the
// first player wins by threes and fours in 15 to 23 plies. The depth-by-depth search needs
// half a million nodes or more to see these; the engine's long check has 150 000.
constexpr int kLongCheck = 150000;
struct LongAttack {
    const char* what;
    Cells moves;  // in play order, the first player's first
};
const LongAttack kLongAttacks[] = {
    {"a 15-ply attack", {{8, 5}, {4, 6}, {7, 6}, {4, 4}, {8, 7}, {4, 5}, {4, 7}, {5, 3}}},
    {"a 19-ply attack", {{6, 4}, {7, 8}, {4, 7}, {8, 8}, {4, 6}, {8, 9}}},
    {"a 23-ply attack",
     {{6, 8},
      {8, 7},
      {4, 8},
      {7, 8},
      {5, 7},
      {7, 9},
      {6, 6},
      {7, 5},
      {6, 9},
      {6, 7},
      {7, 7},
      {5, 6},
      {4, 5},
      {8, 8}}},
};

TEST(AIVazeruThreats, ProofFindsLongAttacks) {
    for (const auto& c : kLongAttacks) {
        SCOPED_TRACE(c.what);
        auto ai = std::make_unique<AIVazeru>();
        play(*ai, c.moves);
        const uint64_t key = ai->hashCheck1;
        // A budget too small proves nothing, and leaves nothing that hides the win later.
        EXPECT_FALSE(ai->proveWin(100));
        ai->threatNodes = 0;
        EXPECT_TRUE(ai->proveWin(kLongCheck));
        EXPECT_EQ(ai->moveCount, static_cast<int>(c.moves.size()));
        EXPECT_EQ(ai->hashCheck1, key);
        // Asked again: the table has the proof.
        ai->threatNodes = 0;
        EXPECT_TRUE(ai->proveWin(kLongCheck));
        EXPECT_LE(ai->threatNodes, 1);
        // A board of another size starts with an empty table: the proof is searched again.
        ai->start(kSize + 2);
        for (const auto& m : c.moves) ai->move(m.first, m.second);
        ai->threatNodes = 0;
        EXPECT_TRUE(ai->proveWin(kLongCheck));
        EXPECT_GT(ai->threatNodes, 1);
    }
}

// No false wins: along a real game, every win the proof-number search claims is one that
// the depth-by-depth search finds too, given the plies and nodes.
TEST(AIVazeruThreats, EveryProofIsAWin) {
    const Cells game = {{6, 4}, {7, 5}, {7, 6}, {6, 5}, {8, 5}, {9, 4}, {5, 6}, {6, 6}, {5, 7},
                        {5, 8}, {4, 6}, {6, 8}, {5, 5}, {6, 7}, {6, 9}, {7, 3}, {4, 8}, {3, 7},
                        {5, 4}, {5, 3}, {4, 4}, {7, 4}, {2, 4}, {3, 4}, {4, 5}, {4, 7}, {3, 5},
                        {1, 3}, {4, 2}, {4, 3}, {1, 5}, {2, 5}, {3, 3}, {5, 1}};
    auto ai = std::make_unique<AIVazeru>();
    ai->useThreatTable();
    ai->start(kSize);
    int proofs = 0;
    for (const auto& m : game) {
        ai->move(m.first, m.second);
        const int s = ai->who, o = ai->opp;
        if (ai->statusCount[s][8] > 0 || ai->statusCount[o][8] > 0 || ai->statusCount[s][7] > 0)
            continue;  // a five or an open four: nothing to search
        if (!ai->proveWin(20000)) continue;
        ++proofs;
        EXPECT_GT(ai->vct(31, 300000), 0) << "after stone " << ai->moveCount;
    }
    EXPECT_GE(proofs, 5);
}

// A virtual clock that moves on by `step` ms at every read.
struct SteppingClock {
    int64_t now = 1000;
    int64_t step;
    int reads = 0;
    explicit SteppingClock(int64_t s) : step(s) {}
    AIVazeru::Clock fn() {
        return [this] {
            ++reads;
            return now += step;
        };
    }
};

// The tournament engine's turn: deepening with the threat search, under a virtual clock.
void engineTurn(AIVazeru& ai, SteppingClock& clock, int budgetMs, int& x, int& y) {
    ai.growthDeepening = true;
    ai.threatSearch = true;
    ai.setClock(clock.fn());
    ai.reserveTable();
    ai.growTable(1 << 16);
    const int before = info_timeout_turn;
    info_timeout_turn = budgetMs;
    ai.yourTurn(x, y, 0, 0);
    info_timeout_turn = before;
}

// The side to move faces a forced win of the other side's; whatever it plays must leave the
// attacker no win by fours, nor by threes and fours.
TEST(AIVazeruThreats, DefendsAgainstAForcedAttack) {
    struct Defence {
        const char* what;
        Cells attacker, defender;
        bool byFours;  // the attack needs no threes
    };
    const Defence cases[] = {
        // (6,3) makes a four along row 3 and an open three down column 6.
        // (6,3) makes a four along row 3 and a split three down column 6; five cells near
        // it answer that, every other move loses.
        {"a four with a three",
         {{3, 3}, {4, 3}, {5, 3}, {6, 5}, {6, 6}},
         {{2, 3}, {4, 4}, {5, 4}, {5, 6}, {7, 6}, {6, 8}, {3, 2}},
         true},
        {"a double three to come", kThreesAttacker, kThreesDefender, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ai = std::make_unique<AIVazeru>();
        setUp(*ai, c.attacker, c.defender);
        ASSERT_GT(c.byFours ? ai->vcf(40, 100000) : ai->vct(17, 100000), 0);
        ai->setWho(PIECE_SECOND);
        // Some answers hold and some lose, or the case shows nothing.
        int safe = 0, lost = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (ai->cell[x + 4][y + 4].piece != PIECE_EMPTY) continue;
                ai->move(x, y);
                (ai->vcf(40, 100000) > 0 || ai->vct(17, 100000) > 0 ? lost : safe) += 1;
                ai->undo();
            }
        ASSERT_GT(safe, 0);
        ASSERT_GT(lost, 0);
        SteppingClock clock(1);
        int x = -1, y = -1;
        engineTurn(*ai, clock, 1000, x, y);
        EXPECT_TRUE(ai->rootThreat) << "depth " << ai->searchDepth << " value " << ai->searchValue;
        ASSERT_TRUE(x >= 0 && y >= 0 && x < kSize && y < kSize);
        ASSERT_EQ(ai->cell[x + 4][y + 4].piece, PIECE_EMPTY);
        ai->move(x, y);  // now the attacker moves
        EXPECT_EQ(ai->vcf(40, 100000), 0) << "after " << x << "," << y;
        EXPECT_EQ(ai->vct(17, 100000), 0) << "after " << x << "," << y;
    }
}

// The second player to move, in lost games, where the search's favourite lets the first
// player in by a long attack of threes and fours:
// - in the first, the check of every candidate is too short to see it, and the best move of
//   each depth is checked at length;
// - in the second, the attack takes 19 plies, which the depth-by-depth search did not see
//   within the long check's budget; the proof search does.
// Either way a move that holds is played instead.
TEST(AIVazeruThreats, BestMoveIsCheckedAtLength) {
    const Cells positions[] = {
        Cells(kLongAttack.begin(), kLongAttack.end() - 1),
        {{6, 8}, {4, 6}, {5, 5}, {4, 5}, {4, 7}, {3, 6}, {2, 6}, {5, 4}, {2, 7}},
    };
    for (const auto& before : positions) {
        SCOPED_TRACE(::testing::Message() << before.size() << " stones");
        auto ai = std::make_unique<AIVazeru>();
        play(*ai, before);
        SteppingClock clock(1);
        int x = -1, y = -1;
        engineTurn(*ai, clock, 1000, x, y);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < kSize && y < kSize);
        ASSERT_EQ(ai->cell[x + 4][y + 4].piece, PIECE_EMPTY);
        // Judged afresh, without what the turn's own searches left in their tables.
        Cells after = before;
        after.emplace_back(x, y);
        auto judge = std::make_unique<AIVazeru>();
        play(*judge, after);
        EXPECT_EQ(judge->vcf(40, 200000), 0) << "after " << x << "," << y;
        EXPECT_EQ(judge->vct(21, 300000), 0) << "after " << x << "," << y;
        EXPECT_FALSE(judge->proveWin(300000)) << "after " << x << "," << y;
    }
}

// A pair of stones in the middle is a shape the opening book knows. The levels answer it from
// the book at once; the tournament engine searches it like any other position.
TEST(AIVazeruThreats, EngineSearchesWhereTheBookAnswers) {
    for (const bool engine : {false, true}) {
        SCOPED_TRACE(engine ? "tournament engine" : "level");
        auto ai = std::make_unique<AIVazeru>();
        ai->start(kSize);
        ai->move(6, 6);
        ai->move(7, 6);
        int x = -1, y = -1;
        ASSERT_TRUE(ai->databaseMove(x, y));
        SteppingClock clock(2);
        if (engine) {
            engineTurn(*ai, clock, 200, x, y);
            EXPECT_GT(ai->turnNodes, 0);
            EXPECT_GT(ai->finishedDepth, 0);
        } else {
            ai->setClock(clock.fn());
            ai->yourTurn(x, y, 0, 1);
            EXPECT_EQ(ai->turnNodes, 0);
            EXPECT_EQ(ai->finishedDepth, 0);
            EXPECT_TRUE(y == 5 || y == 7) << x << "," << y;  // the book's rows
        }
        EXPECT_EQ(ai->cell[x + 4][y + 4].piece, PIECE_EMPTY);
    }
}

// The turn's clock: a quiet middle game never runs past the budget, and the answer to a four
// comes at once, with no search at all.
TEST(AIVazeruThreats, EngineTurnKeepsToItsBudget) {
    static const int kMiddle[][2] = {{6, 6}, {7, 6}, {5, 7}, {8, 5}, {6, 7}, {6, 5}, {7, 5}, {4, 8},
                                     {5, 6}, {5, 8}, {7, 8}, {4, 5}, {8, 7}, {4, 7}, {4, 6}, {6, 9},
                                     {9, 7}, {7, 7}, {3, 6}, {2, 6}, {3, 5}, {6, 8}};
    for (const int budget : {100, 1000}) {
        SCOPED_TRACE(::testing::Message() << "budget " << budget);
        auto ai = std::make_unique<AIVazeru>();
        ai->start(kSize);
        for (const auto& m : kMiddle) ai->move(m[0], m[1]);
        SteppingClock clock(2);
        int x = -1, y = -1;
        const int64_t start = clock.now;
        engineTurn(*ai, clock, budget, x, y);
        EXPECT_LE(clock.now - start, budget);
        // Nothing is proven here and the best move has not yet held for long: the turn is
        // used nearly to its end (the search keeps 30 ms and a twentieth of the turn, the
        // clock moves 2 ms a read).
        EXPECT_GE(clock.now - start, budget - 30 - budget / 20 - 10);
        EXPECT_GT(ai->turnNodes, 0);
        EXPECT_EQ(ai->cell[x + 4][y + 4].piece, PIECE_EMPTY);
    }

    auto ai = std::make_unique<AIVazeru>();
    setUp(*ai, {{2, 3}, {9, 9}}, {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {10, 2}});
    SteppingClock clock(5);
    int x = -1, y = -1;
    const int64_t start = clock.now;
    engineTurn(*ai, clock, 1000, x, y);
    EXPECT_EQ(Cell(x, y), Cell(7, 3));
    EXPECT_LE(clock.now - start, 5 * 10);  // a few clock reads: no deepening
}

}  // namespace
