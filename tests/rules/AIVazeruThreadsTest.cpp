// Strong AIs on several threads at once: the shared tables are built exactly once, and engines
// on different threads never disturb each other.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "rules/AIVazeru.h"

namespace {

// Each thread makes its own engine (the first one builds the tables) and plays the same game.
TEST(AIVazeruThreads, EnginesStartTogetherAndAgree) {
    constexpr int kThreads = 4;
    std::vector<std::unique_ptr<AIVazeru>> engines(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&engines, t] {
            engines[t] = std::make_unique<AIVazeru>();
            AIVazeru& ai = *engines[t];
            ai.start(13);
            const int cells[][2] = {{6, 6}, {7, 7}, {5, 7}, {7, 5}, {8, 6}, {4, 8}, {6, 8}};
            for (const auto& c : cells) ai.move(c[0], c[1]);
        });
    for (auto& th : threads) th.join();
    for (int t = 1; t < kThreads; ++t) {
        EXPECT_EQ(std::memcmp(engines[t]->cell, engines[0]->cell, sizeof engines[0]->cell), 0);
        EXPECT_EQ(std::memcmp(engines[t]->statusCount, engines[0]->statusCount,
                              sizeof engines[0]->statusCount),
                  0);
        EXPECT_EQ(engines[t]->hashCheck1, engines[0]->hashCheck1);
    }
}

void middleGame(AIVazeru& ai) {
    static const int kMoves[][2] = {{6, 6}, {7, 6}, {5, 7}, {8, 5}, {6, 7}, {6, 5}, {7, 5}, {4, 8},
                                    {5, 6}, {5, 8}, {7, 8}, {4, 5}, {8, 7}, {4, 7}, {4, 6}, {6, 9},
                                    {9, 7}, {7, 7}, {3, 6}, {2, 6}, {3, 5}, {6, 8}};
    ai.start(13);
    for (const auto& m : kMoves) ai.move(m[0], m[1]);
}

// One engine runs out of time at once while another searches in full at the same moment: the
// out-of-time flag, the clock checks and the budget are each engine's own, so the full search
// ends exactly as it does alone.
TEST(AIVazeruThreads, OverlappingSearchesKeepTheirOwnClocks) {
    struct Answer {
        int x = -1, y = -1, value = 0;
        int64_t nodes = 0;
    };
    auto fullSearch = [](AIVazeru& ai, Answer& a) {
        middleGame(ai);
        ai.yourTurn(a.x, a.y, 5, 0);
        a.value = ai.searchValue;
        a.nodes = ai.turnNodes;
    };
    auto alone = std::make_unique<AIVazeru>();
    Answer reference;
    fullSearch(*alone, reference);

    auto hurried = std::make_unique<AIVazeru>();
    auto patient = std::make_unique<AIVazeru>();
    middleGame(*hurried);
    // Each turn of the hurried engine starts at 0 and finds the clock far past its deadline.
    int reads = 0;
    hurried->setClock([&reads] { return reads++ == 0 ? 0 : int64_t{1000000}; });
    Answer quick, full;
    std::thread a([&] {
        for (int i = 0; i < 20; ++i) {
            reads = 0;
            hurried->yourTurn(quick.x, quick.y, 0, 1);
        }
    });
    std::thread b([&] { fullSearch(*patient, full); });
    a.join();
    b.join();
    EXPECT_EQ(hurried->terminateAI, 2);
    EXPECT_EQ(patient->terminateAI, 0);
    EXPECT_EQ(full.x, reference.x);
    EXPECT_EQ(full.y, reference.y);
    EXPECT_EQ(full.value, reference.value);
    EXPECT_EQ(full.nodes, reference.nodes);
}

}  // namespace
