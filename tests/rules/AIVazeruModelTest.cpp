// The strong AI's position model: a fresh board, edges, the guarded undo, forbidden cells, and
// long random games of moves and undos checked against a model rebuilt from the stones alone.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "rules/AIVazeru.h"

namespace {

// The index into this table is also the direction index of the engine's pattern and status1
// arrays, so the order of the four lines must match the engine's.
constexpr int kDir[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// Everything the model derives from the stones, computed from scratch by walking the board.
struct Rebuilt {
    // Eight bits for each line and side: bits 0 to 3 are the cells 4 to 1 steps back, bits 4 to 7
    // the cells 1 to 4 steps ahead.
    unsigned char pattern[AIVazeru::MAX_X][AIVazeru::MAX_Y][4][2] = {};
    int near1[AIVazeru::MAX_X][AIVazeru::MAX_Y] = {};
    int near2[AIVazeru::MAX_X][AIVazeru::MAX_Y] = {};
    int counts[2][10] = {};
    // Empty box: left and top start too high, right and bottom too low, so the first stone's min
    // and max replace all four.
    AIVazeru::Box box{99, 99, 0, 0};
    int lineValues[2] = {};  // the evaluation's sums: every stone's four line values
};

// Reads nothing but the board size and the pieces; taking any derived field from the engine would
// let an error there pass on both sides of the comparison.
Rebuilt rebuild(const AIVazeru& ai) {
    Rebuilt m;
    const int w = ai.boardWidth, h = ai.boardHeight;
    // Cell indices carry a margin of 4, so board cell 0 is index 4 and a width of 13 ends at 16. A
    // walk of four steps from an edge cell stays inside the array.
    auto onBoard = [&](int x, int y) { return x >= 4 && x <= w + 3 && y >= 4 && y <= h + 3; };
    for (int x = 4; x <= w + 3; ++x)
        for (int y = 4; y <= h + 3; ++y)
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 8; ++k) {
                    // Skips the cell itself: k = 3 gives step -1 and k = 4 gives step 1.
                    const int t = k < 4 ? k - 4 : k - 3;
                    const int cx = x + t * kDir[i][0], cy = y + t * kDir[i][1];
                    // A cell off the board sets the bit for both sides, while a stone sets it only
                    // for its own side, so edge and stone stay distinguishable.
                    for (int s = 0; s < 2; ++s)
                        if (!onBoard(cx, cy) || ai.cell[cx][cy].piece == s)
                            m.pattern[x][y][i][s] |= static_cast<unsigned char>(1 << k);
                }
    for (int x = 4; x <= w + 3; ++x)
        for (int y = 4; y <= h + 3; ++y) {
            if (ai.cell[x][y].piece == PIECE_EMPTY) {
                for (int s = 0; s < 2; ++s) {
                    int l[4];
                    for (int i = 0; i < 4; ++i)
                        l[i] = STATUS1[m.pattern[x][y][i][s]][m.pattern[x][y][i][!s]];
                    // The four line statuses are packed as decimal digits in direction order: 1,
                    // 2, 0 and 3 look up entry 1203.
                    m.counts[s][AIVazeru::STATUS4[1000 * l[0] + 100 * l[1] + 10 * l[2] + l[3]]] +=
                        1;
                }
                continue;
            }
            const int s = ai.cell[x][y].piece;
            // Only stones add to the evaluation sums; empty cells have left the loop above. Each
            // line is looked up with the stone's own mask first and the other side's second.
            for (int i = 0; i < 4; ++i)
                m.lineValues[s] += AIVazeru::RANK[AIVazeru::LINE_CLASS[m.pattern[x][y][i][s]]
                                                                      [m.pattern[x][y][i][!s]]];
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    // Counts that fall outside the board land in the margin, which the comparison
                    // does not look at.
                    if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy))
                        m.near1[x + dx][y + dy]++;
                    // True only where each offset is 0 or 2 either way, so the cell lies exactly
                    // two steps along a line: (2, 0) and (2, -2) count, (2, 1) does not.
                    const bool line2 =
                        (std::abs(dx) == 2 || dx == 0) && (std::abs(dy) == 2 || dy == 0);
                    if (line2 && (dx || dy)) m.near2[x + dx][y + dy]++;
                }
            // The box reaches two cells past the stones but is clipped to the board: a stone at
            // index 4 gives left 4, not 2, and right 6.
            m.box.left = std::min<int>(m.box.left, std::max(x - 2, 4));
            m.box.top = std::min<int>(m.box.top, std::max(y - 2, 4));
            m.box.right = std::max<int>(m.box.right, std::min(x + 2, w + 3));
            m.box.bottom = std::max<int>(m.box.bottom, std::min(y + 2, h + 3));
        }
    return m;
}

struct Keys {
    uint64_t index, check1, check2;
};

// Compares the incremental model with one rebuilt from its stones; keys follow from `base`, the
// keys of the empty board.
void expectMatchesRebuilt(const AIVazeru& ai, const Keys& base) {
    const Rebuilt m = rebuild(ai);
    const int w = ai.boardWidth, h = ai.boardHeight;
    for (int x = 4; x <= w + 3; ++x)
        for (int y = 4; y <= h + 3; ++y) {
            const auto& c = ai.cell[x][y];
            SCOPED_TRACE(::testing::Message() << "cell " << x - 4 << "," << y - 4);
            ASSERT_EQ(std::memcmp(c.pattern, m.pattern[x][y], sizeof c.pattern), 0);
            ASSERT_EQ(c.near1, m.near1[x][y]);
            ASSERT_EQ(c.near2, m.near2[x][y]);
            // Pattern and neighbour counts must hold under stones too, but the statuses are
            // checked only on empty cells, the only ones the rebuild classifies.
            if (c.piece != PIECE_EMPTY) continue;
            for (int i = 0; i < 4; ++i)
                for (int s = 0; s < 2; ++s)
                    ASSERT_EQ(c.status1[i][s], STATUS1[c.pattern[i][s]][c.pattern[i][!s]]);
            for (int s = 0; s < 2; ++s)
                ASSERT_EQ(c.status4[s],
                          AIVazeru::STATUS4[1000 * c.status1[0][s] + 100 * c.status1[1][s] +
                                            10 * c.status1[2][s] + c.status1[3][s]]);
        }
    // Level 0 is not counted exactly; every level above it is.
    for (int s = 0; s < 2; ++s)
        for (int l = 1; l < 10; ++l) ASSERT_EQ(ai.statusCount[s][l], m.counts[s][l]) << s << l;
    ASSERT_EQ(std::memcmp(&ai.box, &m.box, sizeof m.box), 0);
    // The evaluation is seen from the side to move: its own sum less the other side's. Sides are 0
    // and 1, so negation gives the opponent.
    ASSERT_EQ(ai.evaluate(), m.lineValues[ai.who] - m.lineValues[!ai.who]);
    for (int y = 4; y <= h + 3; ++y) {
        // One 64-bit word per row, with board column 0 in bit 0. The shifted one must be 64 bits
        // wide, since a board may have 64 columns.
        uint64_t near = 0, stones = 0;
        for (int x = 4; x <= w + 3; ++x) {
            // An occupied cell gets its bit as well when another stone is near; the mask does not
            // mean that the cell is free.
            if (m.near1[x][y] + m.near2[x][y] > 0) near |= uint64_t{1} << (x - 4);
            if (ai.cell[x][y].piece != PIECE_EMPTY) stones |= uint64_t{1} << (x - 4);
        }
        ASSERT_EQ(ai.nearRows[y], near) << "row " << y - 4;
        ASSERT_EQ(ai.stoneRows[y], stones) << "row " << y - 4;
    }
    Keys k = base;
    for (int i = 0; i < ai.moveCount; ++i) {
        // The stored moves include the margin. A first stone at board cell (6, 6) has key 10 + 64
        // * 10 = 650; a second one at (7, 7) has 11 + 64 * 11 + 2048 = 2763. The side comes from
        // the move number, so this check needs a game that side 0 began.
        const int x = ai.moves[i][0], y = ai.moves[i][1], key = x + 64 * y + 2048 * (i % 2);
        ASSERT_EQ(ai.stoneCells[i], &ai.cell[x][y]);
        ASSERT_EQ(ai.cell[x][y].piece, i % 2);
        k.index = (k.index + hashValA[key]) % ai.hashSize;
        // The check keys are plain unsigned sums that wrap at 64 bits, so unlike the index they do
        // not depend on the table's size.
        k.check1 += hashValB[key];
        k.check2 += hashValC[key];
    }
    ASSERT_EQ(ai.hashIndex, k.index);
    ASSERT_EQ(ai.hashCheck1, k.check1);
    ASSERT_EQ(ai.hashCheck2, k.check2);
    ASSERT_EQ(ai.hashCurrent, ai.hashTable + ai.hashIndex);
    ASSERT_EQ(ai.who, ai.moveCount % 2);
    ASSERT_EQ(ai.opp, !ai.who);
}

// The part of the engine that moves and undos must give back exactly.
struct Snapshot {
    // Raw bytes of the whole cell array, margin and stones' statuses included, which the rebuilt
    // comparison leaves out.
    std::vector<unsigned char> cells;
    std::vector<uint64_t> rows;  // nearRows, then stoneRows
    int counts[2][10];
    AIVazeru::Box box;
    int moveCount, who, opp;
    uint64_t index, check1, check2;
    // Points into the engine's table, so compare snapshots of one engine only, with its table left
    // in place between them.
    AIVazeru::HashEntry* current;

    explicit Snapshot(const AIVazeru& ai)
        : cells(reinterpret_cast<const unsigned char*>(ai.cell),
                reinterpret_cast<const unsigned char*>(ai.cell) + sizeof ai.cell),
          rows(std::begin(ai.nearRows), std::end(ai.nearRows)),
          box(ai.box),
          moveCount(ai.moveCount),
          who(ai.who),
          opp(ai.opp),
          index(ai.hashIndex),
          check1(ai.hashCheck1),
          check2(ai.hashCheck2),
          current(ai.hashCurrent) {
        rows.insert(rows.end(), std::begin(ai.stoneRows), std::end(ai.stoneRows));
        // Copies all ten levels. Level 0 need not be an exact count, but undoing every move must
        // still bring back its starting number.
        std::memcpy(counts, ai.statusCount, sizeof counts);
    }
    bool operator==(const Snapshot& o) const {
        return cells == o.cells && rows == o.rows &&
               std::memcmp(counts, o.counts, sizeof counts) == 0 &&
               std::memcmp(&box, &o.box, sizeof box) == 0 && moveCount == o.moveCount &&
               who == o.who && opp == o.opp && index == o.index && check1 == o.check1 &&
               check2 == o.check2 && current == o.current;
    }
};

TEST(AIVazeruModel, FreshBoard) {
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    EXPECT_EQ(ai->box.left, 99);
    EXPECT_EQ(ai->box.top, 99);
    EXPECT_EQ(ai->box.right, 0);
    EXPECT_EQ(ai->box.bottom, 0);
    EXPECT_EQ(ai->who, PIECE_FIRST);
    EXPECT_EQ(ai->opp, PIECE_SECOND);
    for (int x = 0; x < 21; ++x)
        for (int y = 0; y < 21; ++y) {
            const auto& c = ai->cell[x][y];
            // With the margin of 4 on both sides, 13 cells take indices 4 to 16 out of 0 to 20.
            const bool on = x >= 4 && x <= 16 && y >= 4 && y <= 16;
            ASSERT_EQ(c.piece, on ? PIECE_EMPTY : PIECE_OUTSIDE);
            if (!on) continue;
            EXPECT_EQ(c.status4[0], 0);
            EXPECT_EQ(c.status4[1], 0);
            EXPECT_EQ(c.near1 + c.near2, 0);
        }
    // The corner: the 4 cells to its left are off the board, for both sides.
    EXPECT_EQ(ai->cell[4][4].pattern[0][0] & 0x0F, 0x0F);
    EXPECT_EQ(ai->cell[4][4].pattern[0][1] & 0x0F, 0x0F);
    EXPECT_EQ(ai->cell[4][4].pattern[0][0] & 0xF0, 0);
    EXPECT_EQ(ai->cell[4][4].status1[0][0], 1);  // on the edge with 4 empty cells inward
    EXPECT_EQ(ai->cell[10][10].status1[0][0], 2);
    for (int l = 1; l < 10; ++l) EXPECT_EQ(ai->statusCount[0][l] + ai->statusCount[1][l], 0);
}

TEST(AIVazeruModel, BoxStaysOnTheBoard) {
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    ai->move(0, 0);
    EXPECT_EQ(ai->box.left, 4);
    EXPECT_EQ(ai->box.top, 4);
    EXPECT_EQ(ai->box.right, 6);
    EXPECT_EQ(ai->box.bottom, 6);
    ai->move(12, 12);
    EXPECT_EQ(ai->box.right, 16);
    EXPECT_EQ(ai->box.bottom, 16);
    ai->undo();
    // The remaining stones' box cannot be had by subtracting the removed stone, so undo has to
    // bring back the earlier edge: 6, from the stone at (0, 0).
    EXPECT_EQ(ai->box.right, 6);
}

TEST(AIVazeruModel, GuardedUndoTakesBackOnlyTheLastStone) {
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    // The guarded undo takes board coordinates and returns 1 when it refuses, 0 when it has taken
    // the stone back.
    EXPECT_EQ(ai->undo(6, 6), 1);  // no stones
    ai->move(6, 6);
    ai->move(7, 7);
    // There is a stone on this cell, but it is not the last one, so nothing may change.
    EXPECT_EQ(ai->undo(6, 6), 1);
    EXPECT_EQ(ai->moveCount, 2);
    EXPECT_EQ(ai->undo(7, 7), 0);
    EXPECT_EQ(ai->moveCount, 1);
    EXPECT_EQ(ai->cell[11][11].piece, PIECE_EMPTY);
    EXPECT_EQ(ai->who, PIECE_SECOND);
}

TEST(AIVazeruModel, SetWhoFixesTheFirstPlayerOnlyOnAnEmptyBoard) {
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    ai->setWho(PIECE_SECOND);
    EXPECT_EQ(ai->firstPlayer, PIECE_SECOND);
    EXPECT_EQ(ai->opp, PIECE_FIRST);
    ai->move(6, 6);
    ai->setWho(PIECE_SECOND);
    EXPECT_EQ(ai->firstPlayer, PIECE_SECOND);
    // The call before this one could not show a change, because the first player already was that
    // side. This one names the other side, so it would.
    ai->setWho(PIECE_FIRST);
    EXPECT_EQ(ai->firstPlayer, PIECE_SECOND);
    EXPECT_EQ(ai->who, PIECE_FIRST);
}

// Plays board cells for alternating sides, the first side's in `first`, the other's in `second`.
void place(AIVazeru& ai, const std::vector<std::pair<int, int>>& first,
           const std::vector<std::pair<int, int>>& second) {
    // A move takes no side and simply plays for the side to move. The stones get their intended
    // owners only if the lists are equally long or the first is one longer; equal lists also give
    // the turn back to the first side.
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (i < first.size()) ai.move(first[i].first, first[i].second);
        if (i < second.size()) ai.move(second[i].first, second[i].second);
    }
}

TEST(AIVazeruModel, ForbiddenCellsForTheFirstPlayer) {
    info_renju = 1;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> first, second;
        int x, y;  // the cell in question, side 0 to move
        bool forbidden;
    };
    // Filler stones on every other cell of the last row, so that they make no solid line and keep
    // away from the shapes.
    const std::vector<std::pair<int, int>> far = {{0, 12}, {2, 12}, {4, 12}, {6, 12}, {8, 12}};
    // The cell asked about is (6, 6) each time. After stones on 2 to 5 it completes exactly five
    // and is allowed; with 7 also taken it would join six, 2 to 7, and is forbidden. In the double
    // four, the stones at (7, 6) and (6, 7) close one end of each line.
    const Case cases[] = {
        {"double three", {{4, 6}, {5, 6}, {6, 4}, {6, 5}}, far, 6, 6, true},
        {"double four",
         {{3, 6}, {4, 6}, {5, 6}, {6, 3}, {6, 4}, {6, 5}},
         {{0, 12}, {2, 12}, {4, 12}, {7, 6}, {6, 7}, {10, 12}},
         6,
         6,
         true},
        {"overline", {{2, 6}, {3, 6}, {4, 6}, {5, 6}, {7, 6}}, far, 6, 6, true},
        {"exact five", {{2, 6}, {3, 6}, {4, 6}, {5, 6}}, far, 6, 6, false},
        {"single three", {{4, 6}, {5, 6}}, far, 6, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ai = std::make_unique<AIVazeru>();
        ai->start(13);
        ai->setWho(PIECE_FIRST);
        // Cuts the other side's list to the length of the first, so each case must supply at least
        // as many stones there. That leaves side 0 to move.
        place(
            *ai, c.first,
            std::vector<std::pair<int, int>>(c.second.begin(), c.second.begin() + c.first.size()));
        ASSERT_EQ(ai->who, PIECE_FIRST);
        EXPECT_EQ(ai->cell[c.x + 4][c.y + 4].status4[0] == 9, c.forbidden);
        EXPECT_NE(ai->cell[c.x + 4][c.y + 4].status4[1], 9);  // never for the other side
    }
    info_renju = 0;
}

// Long random games: moves near stones (crowded), anywhere (edges, corners), and undos; after
// every step the model equals one rebuilt from the stones, and undoing to the start gives the
// starting state back bit for bit.
TEST(AIVazeruModel, RandomMovesAndUndosKeepTheModelExact) {
    struct Board {
        int w, h;
    };
    // The 5x5 board can fill up completely, and the 64-wide one uses every bit of a row word.
    for (const Board b : {Board{13, 13}, Board{5, 5}, Board{9, 17}, Board{19, 7}, Board{64, 6}}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(::testing::Message() << b.w << "x" << b.h << " seed " << seed);
            // The seed is fixed by the board and the round, so a failure named in the trace plays
            // out the same way again.
            std::mt19937 rng(seed * 7919 + b.w);
            auto ai = std::make_unique<AIVazeru>();
            ai->start(b.w, b.h);
            const Keys base{ai->hashIndex, ai->hashCheck1, ai->hashCheck2};
            ai->reserveTable();
            ai->growTable(1 << 12);
            // Growing the table changes its size, so the starting index is reduced again and the
            // current entry pointed at anew before any stone is placed. The check keys carry over
            // unchanged.
            const Keys keys{base.index % ai->hashSize, base.check1, base.check2};
            ai->hashIndex = keys.index;
            ai->hashCurrent = ai->hashTable + ai->hashIndex;
            // Taken after the table is set up, because the index and the entry pointer belong to
            // that table.
            const Snapshot start(*ai);
            const int cells = b.w * b.h;
            for (int step = 0; step < 400; ++step) {
                // Undos come 25 times in 100 for 150 steps, then 70 in 100 for 50. Given room, a
                // round gains about 75 stones and then loses about 20.
                const int filling = step % 200 < 150;  // fill up, then mostly take back
                // A full board must undo: the search for an empty cell below would otherwise never
                // end. An empty board must not.
                const bool undo = ai->moveCount > 0 &&
                                  (ai->moveCount == cells || rng() % 100 < (filling ? 25u : 70u));
                if (undo) {
                    ai->undo();
                } else {
                    int x, y;
                    do {
                        // Two tries in three start from a stone already played; the rest draw from
                        // the whole board, so a free cell is always found in the end.
                        if (ai->moveCount > 0 && rng() % 3 != 0) {
                            const int from = rng() % ai->moveCount;
                            // The offset runs from -2 to 2 and may reach the margin, down to index
                            // 2. Those cells are marked outside, not empty, so the loop condition
                            // rejects them.
                            x = ai->moves[from][0] + static_cast<int>(rng() % 5) - 2;
                            y = ai->moves[from][1] + static_cast<int>(rng() % 5) - 2;
                        } else {
                            x = 4 + rng() % b.w;
                            y = 4 + rng() % b.h;
                        }
                    } while (ai->cell[x][y].piece != PIECE_EMPTY);
                    // Unlike move, this call takes indices with the margin included. Passing true
                    // keeps the hash keys in step with the stones, which the comparison relies on.
                    ai->_move(x, y, true);
                }
                expectMatchesRebuilt(*ai, keys);
                // A fatal assertion leaves only the function it stands in, so the game has to be
                // stopped here.
                if (::testing::Test::HasFatalFailure()) return;
            }
            while (ai->moveCount > 0) ai->undo();
            EXPECT_TRUE(Snapshot(*ai) == start);
        }
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces sanitizers with these macros, Clang through __has_feature. That test sits in a
// nested condition because a preprocessor without it could not parse the call.
#define TESSEL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TESSEL_SANITIZED 1
#endif
#endif

namespace {

#ifndef TESSEL_SANITIZED
// The process's address space in kB, or -1 if the status file or its line is missing.
long virtualKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::strncmp(line, "VmSize:", 7) == 0) kb = std::atol(line + 7);
    std::fclose(f);
    return kb;
}

// 0 when an engine with 40 MB of address space to spare reserves a smaller table and plays.
int playWithCappedMemory() {
    const long kb = virtualKb();
    rlimit limit{};
    // The limit covers the whole address space, so what is in use is added first: at 200000 kB the
    // cap is (200000 + 40960) * 1024 = 246743040 bytes. The hard limit drops as well, which is why
    // this belongs in a child process.
    limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(kb + 40 * 1024) * 1024;
    // A code of its own, so a limit that could not be set is not mistaken for the engine failing,
    // which gives 1.
    if (kb < 0 || setrlimit(RLIMIT_AS, &limit) != 0) return 3;
    auto ai = std::make_unique<AIVazeru>();
    ai->start(13);
    ai->move(6, 6);
    ai->move(7, 7);
    int x = -1, y = -1;
    ai->yourTurn(x, y, 3, 0);
    // The capacity must be below 93000000 / 24 = 3875000 entries, yet not zero: playing without
    // any table does not pass.
    const bool smaller = ai->hashCapacity > 0 && ai->hashCapacity < 93000000 / 24;
    // The turn only reports its move and does not place it, so the chosen cell must still be
    // empty.
    const bool legal =
        x >= 0 && x < 13 && y >= 0 && y < 13 && ai->cell[x + 4][y + 4].piece == PIECE_EMPTY;
    return smaller && legal ? 0 : 1;
}
#endif

// Short of address space, the engine settles for a smaller table and still plays. Runs in a
// child process with a capped address space (sanitizers need theirs unbounded).
TEST(AIVazeruModelDeathTest, SmallerTableWhenMemoryIsShort) {
#ifdef TESSEL_SANITIZED
    GTEST_SKIP() << "address-space limits and sanitizers do not mix";
#else
    // This style runs the test binary afresh for the child instead of carrying on from a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The helper's result becomes the exit code directly; _Exit skips exit handlers and static
    // destructors, which would otherwise run under the memory cap.
    EXPECT_EXIT(std::_Exit(playWithCappedMemory()), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
