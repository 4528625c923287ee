// The strong AI's search: tactical positions in every orientation and near the edges, the
// threat answers at the root, and the turn clock driven by a virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "rules/AIVazeru.h"
#include "tests/rules/VazeruPosition.h"

namespace {

using namespace vazeru_test;

// One of the 8 symmetries of the board.
Cell orient(Cell c, int o) {
    const int m = kSize - 1;
    int x = c.first, y = c.second;
    if (o & 4) std::swap(x, y);
    if (o & 1) x = m - x;
    if (o & 2) y = m - y;
    return {x, y};
}

struct Tactic {
    const char* what;
    Cells mover, other;  // stones of the side to move and of the other side
    Cells answers;       // the moves that solve it
    Cells room;          // empty cells the tactic needs on the board
    bool decided;        // the search must also see the win or the loss coming
};

// Every orientation, with the shape centred and pushed against each edge in turn.
void checkTactic(const Tactic& t) {
    Cells all = t.mover;
    all.insert(all.end(), t.other.begin(), t.other.end());
    all.insert(all.end(), t.answers.begin(), t.answers.end());
    all.insert(all.end(), t.room.begin(), t.room.end());
    int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
    for (const auto& c : all) {
        x0 = std::min(x0, c.first), x1 = std::max(x1, c.first);
        y0 = std::min(y0, c.second), y1 = std::max(y1, c.second);
    }
    const std::pair<int, int> shifts[] = {
        {0, 0}, {-x0, 0}, {kSize - 1 - x1, 0}, {0, -y0}, {0, kSize - 1 - y1}, {-x0, -y0}};
    auto ai = std::make_unique<AIVazeru>();
    for (int o = 0; o < 8; ++o)
        for (const auto& s : shifts) {
            auto place = [&](const Cells& cells) {
                Cells out;
                for (const auto& c : cells)
                    out.push_back(orient({c.first + s.first, c.second + s.second}, o));
                return out;
            };
            SCOPED_TRACE(::testing::Message() << t.what << ", orientation " << o << ", shift "
                                              << s.first << "," << s.second);
            setUp(*ai, place(t.mover), place(t.other), PIECE_FIRST);
            int x = -1, y = -1;
            ai->yourTurn(x, y, 5, 0);
            const Cells answers = place(t.answers);
            EXPECT_NE(std::find(answers.begin(), answers.end(), Cell{x, y}), answers.end())
                << "played " << x << "," << y;
            if (t.decided) {
                EXPECT_GE(std::abs(ai->searchValue), AIVazeru::WIN_MIN);
            }
        }
}

TEST(AIVazeruSearch, SolvesTacticsInEveryOrientation) {
    const Tactic tactics[] = {
        {"takes its five rather than blocking",
         {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {1, 5}},
         {{1, 2}, {2, 5}, {3, 5}, {4, 5}, {5, 5}},
         {{6, 2}},
         {{6, 5}},
         true},
        {"blocks the four",
         {{1, 5}, {8, 8}, {9, 10}, {3, 9}, {10, 3}},
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}},
         {{6, 5}},
         {},
         false},
        // A four at (2,5) forces the block at (2,6) and sets up a double four at (5,5), or the
        // other way round; the fours at (2,6) and (5,6) bring a split three along with them.
        // The other side's open three leaves no time for anything slower than fours.
        {"wins by fours",
         {{2, 2}, {2, 3}, {2, 4}, {3, 5}, {4, 5}, {5, 2}, {5, 3}, {5, 4}},
         {{2, 1}, {5, 1}, {1, 5}, {7, 5}, {8, 10}, {9, 10}, {10, 10}},
         {{2, 5}, {5, 5}, {2, 6}, {5, 6}},
         {{2, 6}, {5, 6}, {6, 5}, {7, 10}, {11, 10}},
         true},
        {"answers an open three",
         {{2, 2}, {10, 2}, {2, 10}, {10, 10}},
         {{5, 6}, {6, 6}, {7, 6}},
         {{4, 6}, {8, 6}},
         {{3, 6}, {9, 6}},
         false},
    };
    for (const auto& t : tactics) checkTactic(t);
}

TEST(AIVazeruSearch, FirstMoveIsTheCentreWithoutASearch) {
    auto ai = std::make_unique<AIVazeru>();
    ai->start(kSize);
    int calls = 0;
    ai->setClock([&calls] { return ++calls, int64_t{0}; });
    int x = -1, y = -1;
    ai->nodes = 0;
    ai->yourTurn(x, y, 5, 8);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(ai->nodes, 0);
    EXPECT_EQ(calls, 1);  // the turn's start only
}

TEST(AIVazeruSearch, ThreatsAtTheRoot) {
    auto ai = std::make_unique<AIVazeru>();
    int x = -1, y = -1;

    // Its own five: found by the threat scan and scored as a win next move.
    setUp(*ai, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}, {{3, 4}, {4, 4}, {5, 4}}, PIECE_FIRST);
    ai->yourTurn(x, y, 3, 0);
    EXPECT_TRUE((x == 2 || x == 7) && y == 3) << x << "," << y;
    EXPECT_EQ(ai->searchValue, AIVazeru::WIN_MAX - 1);

    // One cell stops the other side's five: it is the only candidate and comes back unsearched.
    setUp(*ai, {{2, 3}, {9, 9}}, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}, PIECE_FIRST);
    ai->yourTurn(x, y, 5, 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(ai->searchValue, 0);

    // Two different fives threatened: lost in two plies below the root; the root still blocks
    // the first of them in scan order.
    setUp(*ai, {{1, 1}, {9, 9}, {2, 3}, {2, 8}},
          {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {3, 8}, {4, 8}, {5, 8}, {6, 8}}, PIECE_FIRST);
    ai->reserveTable();
    ai->growTable(1000);
    EXPECT_EQ(ai->minimax(3, false, -AIVazeru::INF, AIVazeru::INF) >> 32, -29998);
    ai->yourTurn(x, y, 5, 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 3);
}

// A virtual clock for the turn: reads are counted, time moves only when the test says so.
struct FakeClock {
    int64_t now = 1000;
    int reads = 0;
    AIVazeru::Clock fn() {
        return [this] {
            ++reads;
            return now;
        };
    }
};

// The quiet middle game the benchmarks use, so a search has real work.
void middleGame(AIVazeru& ai) {
    static const int kMoves[][2] = {{6, 6}, {7, 6}, {5, 7}, {8, 5}, {6, 7}, {6, 5}, {7, 5}, {4, 8},
                                    {5, 6}, {5, 8}, {7, 8}, {4, 5}, {8, 7}, {4, 7}, {4, 6}, {6, 9},
                                    {9, 7}, {7, 7}, {3, 6}, {2, 6}, {3, 5}, {6, 8}};
    ai.start(kSize);
    for (const auto& m : kMoves) ai.move(m[0], m[1]);
}

bool legalCell(const AIVazeru& ai, int x, int y) {
    return x >= 0 && y >= 0 && x < kSize && y < kSize && ai.cell[x + 4][y + 4].piece == PIECE_EMPTY;
}

// With one second the turn ends 970 ms after it started. The clock is read on the first call
// and then on every 1001st, and the first read past the deadline stops the search.
TEST(AIVazeruSearch, DeadlineAndClockChecks) {
    auto ai = std::make_unique<AIVazeru>();
    middleGame(*ai);
    FakeClock clock;
    ai->setClock(clock.fn());
    ai->startTime = clock.now;
    ai->timeoutTurn = 1000;
    ai->timeLeft = info_time_left;
    EXPECT_EQ(ai->stopTime(), clock.now + 970);
    ai->timeLeft = 7000;  // a seventh of the game time caps the turn
    EXPECT_EQ(ai->stopTime(), clock.now + 970);
    ai->timeLeft = 3500;
    EXPECT_EQ(ai->stopTime(), clock.now + 470);
    ai->timeLeft = info_time_left;

    ai->terminateAI = 0;
    ai->clockCheck = 0;
    ai->minimax(0, false, -AIVazeru::INF, AIVazeru::INF);
    EXPECT_EQ(clock.reads, 1);
    clock.now = ai->startTime + 970;  // at the deadline, not past it
    for (int i = 0; i < 1000; ++i) ai->minimax(0, false, -AIVazeru::INF, AIVazeru::INF);
    EXPECT_EQ(clock.reads, 1);
    ai->minimax(0, false, -AIVazeru::INF, AIVazeru::INF);
    EXPECT_EQ(clock.reads, 2);
    EXPECT_EQ(ai->terminateAI, 0);
    clock.now += 1;
    for (int i = 0; i < 1000; ++i) ai->minimax(0, false, -AIVazeru::INF, AIVazeru::INF);
    EXPECT_EQ(ai->terminateAI, 0);
    ai->minimax(0, false, -AIVazeru::INF, AIVazeru::INF);
    EXPECT_EQ(clock.reads, 3);
    EXPECT_EQ(ai->terminateAI, 2);
}

// Out of time, no entry is written, and the root still answers with a free cell.
TEST(AIVazeruSearch, TimedOutSearchWritesNoEntriesAndAnswersALegalCell) {
    auto ai = std::make_unique<AIVazeru>();
    middleGame(*ai);
    ai->reserveTable();
    ai->growTable(100000);
    const std::vector<char> before(reinterpret_cast<const char*>(ai->hashTable),
                                   reinterpret_cast<const char*>(ai->hashTable + ai->hashSize));
    auto unchanged = [&] { return std::memcmp(before.data(), ai->hashTable, before.size()) == 0; };
    FakeClock clock;
    ai->setClock(clock.fn());
    ai->startTime = clock.now;
    ai->timeoutTurn = 1000;
    ai->timeLeft = info_time_left;
    ai->terminateAI = 2;
    ai->clockCheck = 0;
    const int64_t r = ai->minimax(5, true, -AIVazeru::INF, AIVazeru::INF);
    EXPECT_TRUE(unchanged());
    EXPECT_TRUE(legalCell(*ai, static_cast<int16_t>(r & 0xFFFF) - 4,
                          static_cast<int16_t>(r >> 16 & 0xFFFF) - 4));
    ai->terminateAI = 0;
    ai->minimax(3, true, -AIVazeru::INF, AIVazeru::INF);
    EXPECT_FALSE(unchanged());  // the same search in time does write

    // Whole turns: the deadline passes at the first clock check, or in the middle of a depth.
    struct Case {
        int depth;
        int readsInTime;  // clock reads before time jumps past the deadline
        bool stopped;     // the deadline is met by a clock check inside the search
    };
    for (const Case c :
         {Case{5, 1, true}, Case{0, 1, true}, Case{0, 3, false}, Case{0, 6, false}}) {
        SCOPED_TRACE(::testing::Message() << "depth " << c.depth << " reads " << c.readsInTime);
        middleGame(*ai);
        int reads = 0;
        ai->setClock([&reads, &c] { return ++reads <= c.readsInTime ? 0 : int64_t{5000}; });
        int x = -1, y = -1;
        ai->yourTurn(x, y, c.depth, 1);
        if (c.stopped) {
            EXPECT_EQ(ai->terminateAI, 2);
        }
        EXPECT_TRUE(legalCell(*ai, x, y)) << x << "," << y;
    }
}

// Iterative deepening stops when the next depth would not fit: with the clock moving 20 ms
// per read, a larger budget searches more.
TEST(AIVazeruSearch, DeepensWhileTimeAllows) {
    auto ai = std::make_unique<AIVazeru>();
    int64_t nodes[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        middleGame(*ai);
        int64_t t = 0;
        ai->setClock([&t] { return t += 20; });
        int x = -1, y = -1;
        ai->yourTurn(x, y, 0, i == 0 ? 1 : 4);
        EXPECT_TRUE(legalCell(*ai, x, y));
        nodes[i] = ai->turnNodes;
    }
    EXPECT_GT(nodes[0], 0);
    EXPECT_GT(nodes[1], nodes[0]);
}

// The tournament engine spends the rest of its turn when the value falls. Its depths' values
// swing by about 150 between depths that end on its own stone and on the opponent's, so a
// fall is only a fall against the depth two back.
TEST(AIVazeruSearch, ValueFallsAgainstTheDepthTwoBack) {
    // A real turn's values from depth 2 on: steady, although every second depth reads lower.
    const int steady[] = {-22, 114, -4, 131, -1, 140, -1, 145, 16, 159, 25};
    for (int n = 1; n <= 11; ++n) EXPECT_FALSE(AIVazeru::valueFell(steady, n)) << n;
    struct Case {
        std::vector<int> values;
        bool fell;
    };
    const Case cases[] = {
        {{-22, 114, -4, 131, -1, 60}, true},         // 131 -> 60 on the same side's depths
        {{-22, 114, -4, 131, -1, 95}, false},        // down by 36: within the margin
        {{-22, 114, -4, 131, -70}, true},            // -4 -> -70
        {{-22, 114, -4, 131, -1, 140, 300}, false},  // a rise
        {{200, -100}, false},                        // too few depths to compare
    };
    for (const Case& c : cases)
        EXPECT_EQ(AIVazeru::valueFell(c.values.data(), static_cast<int>(c.values.size())), c.fell)
            << ::testing::PrintToString(c.values);
}

// A child's value as the move that led to it is worth: negated, a win or loss one ply further.
int moveValue(int v) {
    if (v >= AIVazeru::WIN_MIN) return -v + 1;
    if (v <= -AIVazeru::WIN_MIN) return -v - 1;
    return -v;
}

// Plain negamax over the same candidates, threat answers and evaluation, with no window, no
// cut-offs and no table: what alpha-beta must agree with at the root.
int plainNegamax(AIVazeru& ai, int depth, bool root) {
    const int q = ai.quickWinSearch();
    if (q != 0 && !root) return (q > 0 ? AIVazeru::WIN_MAX : -AIVazeru::WIN_MAX) - q;
    if (root && q == 1) return AIVazeru::WIN_MAX - 1;
    if (depth == 0) return ai.evaluate();
    OXMove list[AIVazeru::MAX_CAND];
    int n = 0;
    ai.generateCand(list, n);
    if (n == 1 && root) return 0;
    if (n == 0) {
        for (int y = ai.box.top; y <= ai.box.bottom; ++y)
            for (int x = ai.box.left; x <= ai.box.right; ++x) {
                const auto& c = ai.cell[x][y];
                if (c.piece == PIECE_EMPTY && (c.near1 || c.near2))
                    list[n++] = OXMove{static_cast<int16_t>(x), static_cast<int16_t>(y), 0};
            }
        if (n == 0) return 0;
    }
    int best = -AIVazeru::INF - 1;
    // undo takes a stone's key off the position's, though these stones never put it on.
    const uint64_t check1 = ai.hashCheck1, check2 = ai.hashCheck2, index = ai.hashIndex;
    AIVazeru::HashEntry* const current = ai.hashCurrent;
    for (int i = 0; i < n; ++i) {
        ai._move(list[i].x, list[i].y, false);
        const int v = plainNegamax(ai, depth - 1, false);
        ai.undo();
        ai.hashCheck1 = check1, ai.hashCheck2 = check2, ai.hashIndex = index;
        ai.hashCurrent = current;
        const int r = moveValue(v);
        best = std::max(best, r);
    }
    return best;
}

// Stones placed straight into the model, so that no table is ever reserved.
void placeWithoutTable(AIVazeru& ai, const Cells& cells) {
    ai.start(kSize);
    for (const auto& c : cells) ai._move(c.first + 4, c.second + 4, false);
}

// A middle game, and random stones around the centre or along an edge, 8 to 19 of them.
std::vector<Cells> negamaxGames() {
    std::vector<Cells> games;
    games.push_back({{6, 6}, {7, 6}, {5, 7}, {8, 5}, {6, 7}, {6, 5}, {7, 5}, {4, 8},
                     {5, 6}, {5, 8}, {7, 8}, {4, 5}, {8, 7}, {4, 7}, {4, 6}, {6, 9},
                     {9, 7}, {7, 7}, {3, 6}, {2, 6}, {3, 5}, {6, 8}});
    std::mt19937 rng(99);
    for (int g = 0; g < 6; ++g) {
        // Random stones around the centre or along an edge, 8 to 19 of them.
        Cells cells;
        const int count = 8 + g * 2 + (g % 2);
        const int cx = g % 3 == 2 ? 1 : 6;
        while (static_cast<int>(cells.size()) < count) {
            const Cell c{std::clamp(cx + static_cast<int>(rng() % 7) - 3, 0, kSize - 1),
                         static_cast<int>(rng() % 7) + 3};
            if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
        }
        games.push_back(cells);
    }
    return games;
}

// A search to the depth, the turn's clock never running out.
int64_t searchTo(AIVazeru& ai, int depth) {
    ai.startTime = ai.getTime();
    ai.timeoutTurn = 1000000;
    ai.timeLeft = info_time_left;
    ai.terminateAI = 0;
    ai.clockCheck = 0;
    return ai.minimax(depth, true, -AIVazeru::INF, AIVazeru::INF);
}

TEST(AIVazeruSearch, AlphaBetaAgreesWithPlainNegamax) {
    const std::vector<Cells> games = negamaxGames();
    for (size_t g = 0; g < games.size(); ++g)
        for (int depth = 1; depth <= 3; ++depth) {
            SCOPED_TRACE(::testing::Message() << "game " << g << " depth " << depth);
            auto ai = std::make_unique<AIVazeru>();
            placeWithoutTable(*ai, games[g]);
            const int64_t r = searchTo(*ai, depth);
            ASSERT_EQ(ai->hashTable, nullptr);
            EXPECT_EQ(static_cast<int>(r >> 32), plainNegamax(*ai, depth, true));
        }
}

// The search leaves the model as it found it.
TEST(AIVazeruSearch, SearchRestoresThePosition) {
    auto ai = std::make_unique<AIVazeru>();
    middleGame(*ai);
    const std::vector<char> cells(reinterpret_cast<const char*>(ai->cell),
                                  reinterpret_cast<const char*>(ai->cell) + sizeof ai->cell);
    const uint64_t c1 = ai->hashCheck1, index = ai->hashIndex;
    int counts[2][10];
    std::memcpy(counts, ai->statusCount, sizeof counts);
    int x, y;
    ai->yourTurn(x, y, 5, 0);
    EXPECT_EQ(std::memcmp(cells.data(), ai->cell, cells.size()), 0);
    EXPECT_EQ(std::memcmp(counts, ai->statusCount, sizeof counts), 0);
    EXPECT_EQ(ai->hashCheck1, c1);
    EXPECT_EQ(ai->hashIndex, index % ai->hashSize);
    EXPECT_EQ(ai->moveCount, 22);
}

// Near the leaves the search works out a leaf's value from the counts its move would leave,
// without placing the stone. Over random positions from quiet openings to crowded boards
// (fours, threes and fives among them), every cell next to a stone: when that shortcut answers, it
// gives what the leaf search gives after the stone is placed, and it declines only where the threat
// solver must look at the board.
TEST(AIVazeruSearch, LeafValueWithoutTheStoneIsTheLeafsValue) {
    int answered = 0, declined = 0, decided = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::mt19937 rng(seed);
        auto ai = std::make_unique<AIVazeru>();
        ai->start(kSize);
        ai->move(6, 6);
        const int stones = 2 + static_cast<int>(rng() % 54);  // quiet openings to crowded boards
        while (ai->moveCount < stones) {
            const int from = static_cast<int>(rng() % ai->moveCount);
            const int x = ai->moves[from][0] + static_cast<int>(rng() % 5) - 2;
            const int y = ai->moves[from][1] + static_cast<int>(rng() % 5) - 2;
            if (x < 4 || y < 4 || x > kSize + 3 || y > kSize + 3) continue;
            if (ai->cell[x][y].piece == PIECE_EMPTY) ai->_move(x, y, true);
        }
        ai->timeoutTurn = ai->timeLeft = 1000000;
        ai->startTime = ai->getTime();
        for (int y = 4; y < kSize + 4; ++y)
            for (int x = 4; x < kSize + 4; ++x) {
                const auto& c = ai->cell[x][y];
                if (c.piece != PIECE_EMPTY || (c.near1 == 0 && c.near2 == 0)) continue;
                SCOPED_TRACE(::testing::Message() << "seed " << seed << " cell " << x << "," << y);
                int shortcut = 0;
                const bool answers = ai->leafValue(x, y, shortcut);
                ai->_move(x, y, false);
                const int o = ai->opp, s = ai->who;
                const bool quiet = ai->statusCount[o][7] + ai->statusCount[o][6] +
                                       ai->statusCount[o][5] + ai->statusCount[o][4] ==
                                   0;
                const bool board = ai->statusCount[s][8] == 0 && ai->statusCount[o][8] == 1;
                const bool threes = ai->statusCount[s][8] == 0 && ai->statusCount[o][8] == 0 &&
                                    ai->statusCount[s][7] == 0 && ai->statusCount[s][6] > 0 &&
                                    !quiet;
                const int leaf =
                    static_cast<int>(ai->minimax(0, false, -AIVazeru::INF, AIVazeru::INF) >> 32);
                ai->undo();
                EXPECT_EQ(answers, !board && !threes);
                if (answers) {
                    EXPECT_EQ(shortcut, leaf);
                }
                answers ? ++answered : ++declined;
                if (answers && std::abs(leaf) >= AIVazeru::WIN_MIN) ++decided;
            }
    }
    EXPECT_GT(answered, 100);
    EXPECT_GT(declined, 10);
    EXPECT_GT(decided, 10);
}

// The board full but for `free`, in a pattern with no five in it (pairs of columns alternate
// from row to row), with side 0's stones at (7..10, 6): whoever of side 0 fills (6, 6) makes
// five.
void nearlyFullBoard(AIVazeru& ai, const Cells& free, OXPiece toMove) {
    Cells side[2];
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (std::find(free.begin(), free.end(), Cell{x, y}) != free.end()) continue;
            const int s = (y == 6 && x >= 7 && x <= 10) ? 0 : (x / 2 + y) % 2;
            side[s].push_back({x, y});
        }
    setUp(ai, side[0], side[1], toMove);
}

// The last free cell completes five: that is a win for the side to move, not a full board's
// draw; one move earlier the other side must fill it, and a search below the root sees the
// loss in the other cell.
TEST(AIVazeruSearch, LastFreeCellThatCompletesFiveWins) {
    auto ai = std::make_unique<AIVazeru>();
    int x = -1, y = -1;
    nearlyFullBoard(*ai, {{6, 6}}, PIECE_FIRST);
    for (int depth : {1, 5, 0}) {
        ai->yourTurn(x, y, depth, 0);
        EXPECT_EQ(Cell(x, y), Cell(6, 6)) << "depth " << depth;
        EXPECT_EQ(ai->searchValue, AIVazeru::WIN_MAX - 1) << "depth " << depth;
    }
    EXPECT_EQ(ai->quickWinSearch(), 1);

    nearlyFullBoard(*ai, {{6, 6}, {0, 0}}, PIECE_SECOND);
    ai->yourTurn(x, y, 3, 0);
    EXPECT_EQ(Cell(x, y), Cell(6, 6));
    ai->_move(0 + 4, 0 + 4, true);  // the other cell: the five follows
    EXPECT_EQ(ai->minimax(2, false, -AIVazeru::INF, AIVazeru::INF) >> 32, AIVazeru::WIN_MAX - 1);
    ai->undo();
}

// Out of time in a depth above the first, the turn keeps the last finished depth's move, not
// the unfinished depth's best so far; so does the tournament engine's deepening.
TEST(AIVazeruSearch, DeepeningOutOfTimeKeepsThePreviousDepthsMove) {
    auto ref = std::make_unique<AIVazeru>();
    middleGame(*ref);
    int x2 = -1, y2 = -1;
    ref->yourTurn(x2, y2, 2, 0);
    // The unfinished depth 3 stops at its first clock read, having tried one root move: a
    // different one, or the test would show nothing.
    OXMove list[AIVazeru::MAX_CAND];
    int n = 0;
    ref->generateCand(list, n);
    std::sort(list, list + n,
              [](const OXMove& a, const OXMove& b) { return AIVazeru::candComp(&a, &b) < 0; });
    ASSERT_NE(Cell(list[0].x - 4, list[0].y - 4), Cell(x2, y2));

    for (bool growth : {false, true}) {
        SCOPED_TRACE(growth ? "growth deepening" : "default deepening");
        auto ai = std::make_unique<AIVazeru>();
        middleGame(*ai);
        ai->growthDeepening = growth;
        AIVazeru* p = ai.get();
        int afterFirst = 0;
        // Time stands still through depth 2; at depth 3's start the next clock check is made
        // due at once, and it finds the deadline past.
        ai->setClock([p, &afterFirst]() -> int64_t {
            if (p->turnNodes == 0) return 0;
            if (++afterFirst == 2) p->clockCheck = 0;
            return afterFirst >= 3 ? 5000 : 0;
        });
        int x = -1, y = -1;
        ai->yourTurn(x, y, 0, 1);
        EXPECT_EQ(ai->terminateAI, 2);
        EXPECT_EQ(ai->searchDepth, 0);
        EXPECT_EQ(Cell(x, y), Cell(x2, y2));
    }
}

// Deepening stops once a depth searches no more nodes than the one before: the tree is all
// there is. Four free cells and no threats: depth 5 adds nothing to depth 4.
TEST(AIVazeruSearch, DeepeningStopsWhenADepthAddsNoNodes) {
    for (bool growth : {false, true}) {
        auto ai = std::make_unique<AIVazeru>();
        nearlyFullBoard(*ai, {{0, 0}, {12, 0}, {0, 12}, {12, 12}}, PIECE_FIRST);
        ai->growthDeepening = growth;
        ai->setClock([] { return int64_t{0}; });  // all the time in the world
        int x = -1, y = -1;
        ai->yourTurn(x, y, 0, 0);
        EXPECT_LE(ai->searchDepth, 6) << (growth ? "growth" : "default");
        EXPECT_GE(ai->searchDepth, 4) << (growth ? "growth" : "default");
        EXPECT_TRUE(legalCell(*ai, x, y));
    }
}

// Where the table's entry for the position after a root move lands, so a test can plant one.
AIVazeru::HashEntry& entryAfter(AIVazeru& ai, int x, int y) {
    ai._move(x, y, true);
    AIVazeru::HashEntry& e = *ai.hashCurrent;
    e.check1 = ai.hashCheck1;
    e.check2 = ai.hashCheck2;
    ai.undo();
    return e;
}

// An entry answers a move's search when its depth is at least the one asked for and of the
// same parity (odd and even depths see the position from different sides' last word), or
// when its value is decided, whatever its depth.
TEST(AIVazeruSearch, TableProbeTakesDeepEnoughEntriesOfTheSameParity) {
    const struct {
        int depth;
        int value;
        bool used;
    } cases[] = {
        {2, 20000, true},  {4, 20000, true},   {3, 20000, false},
        {1, 20000, false}, {0, 20000, false},  {0, AIVazeru::WIN_MIN, true},
        {1, 28000, true},  {-1, 20000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "depth " << c.depth << " value " << c.value);
        auto ai = std::make_unique<AIVazeru>();
        middleGame(*ai);
        ai->reserveTable();
        ai->growTable(100000);
        // The root's last candidate: a quiet move the search would not choose.
        OXMove list[AIVazeru::MAX_CAND];
        int n = 0;
        ai->generateCand(list, n);
        ASSERT_GE(n, 2);
        std::sort(list, list + n,
                  [](const OXMove& a, const OXMove& b) { return AIVazeru::candComp(&a, &b) < 0; });
        const int mx = list[n - 1].x, my = list[n - 1].y;
        AIVazeru::HashEntry& e = entryAfter(*ai, mx, my);
        e.value = static_cast<int16_t>(c.value);
        e.depth = static_cast<int16_t>(c.depth);
        e.x = e.y = 0;
        ai->startTime = ai->getTime();
        ai->timeoutTurn = 1000000;
        ai->timeLeft = info_time_left;
        ai->terminateAI = 0;
        ai->clockCheck = 0;
        const int64_t r = ai->minimax(3, true, -AIVazeru::INF, AIVazeru::INF);
        const bool took = (r & 0xFFFF) == mx && (r >> 16 & 0xFFFF) == my && (r >> 32) == c.value;
        EXPECT_EQ(took, c.used);
    }
}

// What the search stores are exact values, never the bounds of a cut-off or a fail-low: every
// entry a full-window search leaves for a root move holds that move's true value at the
// entry's depth (plain negamax, no window and no table).
TEST(AIVazeruSearch, TableStoresExactValuesOnly) {
    int checked = 0;
    for (int depth : {2, 3}) {
        auto ai = std::make_unique<AIVazeru>();
        middleGame(*ai);
        ai->reserveTable();
        ai->growTable(100000);
        ai->startTime = ai->getTime();
        ai->timeoutTurn = 1000000;
        ai->timeLeft = info_time_left;
        ai->terminateAI = 0;
        ai->clockCheck = 0;
        ai->minimax(depth, true, -AIVazeru::INF, AIVazeru::INF);

        OXMove list[AIVazeru::MAX_CAND];
        int n = 0;
        ai->generateCand(list, n);
        for (int i = 0; i < n; ++i) {
            const int k = list[i].x, l = list[i].y;
            ai->_move(k, l, true);
            const AIVazeru::HashEntry e = *ai->hashCurrent;
            if (e.check1 == ai->hashCheck1 && e.check2 == ai->hashCheck2) {
                SCOPED_TRACE(::testing::Message()
                             << "depth " << depth << " move " << k - 4 << "," << l - 4);
                EXPECT_EQ(e.depth, depth - 1);
                EXPECT_EQ(e.value, moveValue(plainNegamax(*ai, e.depth, false)));
                ++checked;
            }
            ai->undo();
        }
    }
    EXPECT_GE(checked, 2);  // at least the first move of each search
}

// Each entry a depth-3 search left for a root move is exact or a true bound of the move's
// value; counts the bounds.
void checkRootEntries(AIVazeru& ai, int& bounds) {
    OXMove list[AIVazeru::MAX_CAND];
    int n = 0;
    ai.generateCand(list, n);
    for (int i = 0; i < n; ++i) {
        ai._move(list[i].x, list[i].y, true);
        const AIVazeru::HashEntry e = *ai.hashCurrent;
        if (e.check1 == ai.hashCheck1 && e.check2 == ai.hashCheck2 && e.depth == 2) {
            SCOPED_TRACE(::testing::Message() << "move " << list[i].x - 4 << "," << list[i].y - 4);
            const int plain = moveValue(plainNegamax(ai, 2, false));
            switch (e.bound) {
                case AIVazeru::kExact:
                    EXPECT_EQ(e.value, plain);
                    break;
                case AIVazeru::kAtMost:
                    EXPECT_LE(plain, e.value);
                    break;
                case AIVazeru::kAtLeast:
                    EXPECT_GE(plain, e.value);
                    break;
                default:
                    ADD_FAILURE() << "bound " << int{e.bound};
            }
            bounds += e.bound != AIVazeru::kExact;
        }
        ai.undo();
    }
}

// The tournament engine's table also keeps bounds, and history reorders its moves: deepening
// one depth after another on the same table, every depth's value is still the plain one, and
// every entry left for a root move is exact or a true bound of that move's value.
TEST(AIVazeruSearch, BoundsAndHistoryKeepTheValues) {
    const std::vector<Cells> games = negamaxGames();
    int bounds = 0;
    for (size_t g = 0; g < games.size(); ++g) {
        auto ai = std::make_unique<AIVazeru>();
        placeWithoutTable(*ai, games[g]);
        ai->reserveTable();
        ai->growTable(100000);
        ai->boundsAndHistory = true;
        for (int depth = 1; depth <= 4; ++depth) {
            SCOPED_TRACE(::testing::Message() << "game " << g << " depth " << depth);
            const int64_t r = searchTo(*ai, depth);
            EXPECT_EQ(static_cast<int>(r >> 32), plainNegamax(*ai, depth, true));
            if (depth == 3) checkRootEntries(*ai, bounds);
        }
    }
    EXPECT_GE(bounds, 5);  // the root's moves that could not beat the first one

    // Bounds that settle nothing are passed by: planted below every root move (at most
    // a near win, at least a near loss), they leave the value as it is.
    for (const unsigned char bound : {AIVazeru::kAtMost, AIVazeru::kAtLeast}) {
        SCOPED_TRACE(::testing::Message() << "bound " << int{bound});
        auto ai = std::make_unique<AIVazeru>();
        placeWithoutTable(*ai, games[0]);
        ai->reserveTable();
        ai->growTable(100000);
        ai->boundsAndHistory = true;
        OXMove first[AIVazeru::MAX_CAND], second[AIVazeru::MAX_CAND];
        int n = 0;
        ai->generateCand(first, n);
        int planted = 0;
        for (int i = 0; i < n; ++i) {
            ai->_move(first[i].x, first[i].y, true);
            int m = 0;
            ai->generateCand(second, m);
            for (int j = 0; j < m; ++j) {
                ai->_move(second[j].x, second[j].y, true);
                AIVazeru::HashEntry& e = *ai->hashCurrent;
                e.check1 = ai->hashCheck1;
                e.check2 = ai->hashCheck2;
                e.value = bound == AIVazeru::kAtMost ? 20000 : -20000;
                e.depth = 1;
                e.x = e.y = 0;
                e.bound = bound;
                ++planted;
                ai->undo();
            }
            ai->undo();
        }
        ASSERT_GT(planted, 20);
        const int64_t r = searchTo(*ai, 3);
        EXPECT_EQ(static_cast<int>(r >> 32), plainNegamax(*ai, 3, true));
    }
}

}  // namespace
