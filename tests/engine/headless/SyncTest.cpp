// The headless `sync`: it waits in real time for background workers, then runs what they
// handed to the main thread, and leaves the virtual clock where it was.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class SyncTest : public EngineFixture {};

TEST_F(SyncTest, SyncWaitsForWorkersAndDeliversTheirResults) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    int delivered = 0;  // main thread only
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(scheduler->startWorker([scheduler, &delivered, i] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * (i + 1)));
            scheduler->runOnMainThread([&delivered] { ++delivered; });
        }));
    int64_t before = Clock::nowMs();
    ScriptRunner runner;
    ASSERT_EQ(runner.runText("sync\n", "t"), 0) << runner.lastError();
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(scheduler->runningWorkers(), 0);
    EXPECT_EQ(Clock::nowMs(), before);
}

TEST_F(SyncTest, SyncGivesUpOnAWorkerThatNeverEnds) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::atomic<bool> stop{false};
    ASSERT_TRUE(scheduler->startWorker([&stop] {
        while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }));
    ScriptRunner runner;
    runner.setSyncTimeoutSeconds(0.05);
    EXPECT_EQ(runner.runText("wait 0\nsync\n", "stuck.txt"), 2);
    EXPECT_NE(runner.lastError().find("stuck.txt:2: sync"), std::string::npos)
        << runner.lastError();
    stop = true;
    while (scheduler->runningWorkers() > 0) std::this_thread::yield();
}

}  // namespace
