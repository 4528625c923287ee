// Other threads hand functions to the main thread: every one runs, on the main thread, in
// the order each thread queued them; the worker count falls back to zero.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class MainThreadQueueTest : public EngineFixture {};

TEST_F(MainThreadQueueTest, FunctionsFromManyThreadsRunOnTheMainThreadInOrder) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    const int kThreads = 8, kEach = 200;
    std::vector<int> lastSeen(kThreads, -1);  // main thread only: no lock needed
    int delivered = 0;
    bool ordered = true;
    const std::thread::id mainId = std::this_thread::get_id();
    std::atomic<bool> offMain{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                scheduler->runOnMainThread([&, t, i] {
                    if (std::this_thread::get_id() != mainId) offMain = true;
                    if (i != lastSeen[t] + 1) ordered = false;
                    lastSeen[t] = i;
                    ++delivered;
                });
        });
    // Frames run while the threads are still queueing.
    while (delivered < kThreads * kEach) frames(1);
    for (auto& th : threads) th.join();
    frames(1);
    EXPECT_EQ(delivered, kThreads * kEach);
    EXPECT_TRUE(ordered);
    EXPECT_FALSE(offMain);
    EXPECT_EQ(scheduler->pendingFunctionCount(), 0u);
}

TEST_F(MainThreadQueueTest, WorkersAreCountedUntilTheirBodyReturns) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::atomic<bool> release{false};
    int results = 0;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(scheduler->startWorker([&, scheduler] {
            while (!release) std::this_thread::yield();
            scheduler->runOnMainThread([&] { ++results; });
        }));
    EXPECT_EQ(scheduler->runningWorkers(), 4);
    release = true;
    while (scheduler->runningWorkers() > 0) std::this_thread::yield();
    // Each worker queued its result before it stopped counting.
    scheduler->runQueuedFunctions();
    EXPECT_EQ(results, 4);
}

}  // namespace
