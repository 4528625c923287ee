// The strong AI's hot paths (moves, undos, candidates, evaluation, threat solver, search)
// allocate nothing: this test binary counts every operator new while a search runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "rules/AIVazeru.h"

// The replacements below pair malloc with free on purpose; once inlined, GCC takes them for a
// new-expression freed with free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load()) g_allocations.fetch_add(1);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(AIVazeruAlloc, SearchAllocatesNothing) {
    auto ai = std::make_unique<AIVazeru>();
    static const int kMoves[][2] = {{6, 6}, {7, 6}, {5, 7}, {8, 5}, {6, 7}, {6, 5}, {7, 5}, {4, 8},
                                    {5, 6}, {5, 8}, {7, 8}, {4, 5}, {8, 7}, {4, 7}, {4, 6}, {6, 9},
                                    {9, 7}, {7, 7}, {3, 6}, {2, 6}, {3, 5}, {6, 8}};
    ai->start(13);
    for (const auto& m : kMoves) ai->move(m[0], m[1]);
    int x = -1, y = -1;
    ai->yourTurn(x, y, 3, 0);  // reserves and grows the table outside the counted part

    g_counting = true;
    ai->startTime = ai->getTime();
    ai->terminateAI = 0;
    ai->clockCheck = 0;
    ai->timeoutTurn = 1000000;
    const int64_t r = ai->minimax(5, true, -AIVazeru::INF, AIVazeru::INF);
    OXMove list[AIVazeru::MAX_CAND];
    int n = 0;
    ai->generateCand(list, n);
    const int v = ai->evaluate() + ai->quickWinSearch();
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_NE(r, 0);
    EXPECT_GT(n, 0);
    (void)v;
}

}  // namespace
