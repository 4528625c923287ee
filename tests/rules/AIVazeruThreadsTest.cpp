// Strong AIs on several threads at once: the shared tables are built exactly once, and engines
// on different threads never disturb each other.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "AIVazeru.h"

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

}  // namespace
