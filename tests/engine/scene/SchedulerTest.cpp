// Scheduled callbacks on the virtual clock: intervals, delays, unscheduling from inside a
// callback, and callbacks waiting while their node is off the stage.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class Ticker : public Node {
  public:
    static Ticker* create() {
        auto* t = new Ticker();
        t->init();
        t->autorelease();
        return t;
    }
    void tick(float dt) {
        ++ticks;
        last = dt;
    }
    int ticks = 0;
    float last = 0;
};

class SchedulerTest : public EngineFixture {};

TEST_F(SchedulerTest, IntervalsCountVirtualFrames) {
    Scene* scene = Scene::create();
    run(scene);
    struct Case {
        float interval;
        int frames;
        int calls;
    };
    // 0.1 s is six frames exactly; a frame interval of 0 means every frame.
    const Case cases[] = {{0, 60, 60},   {0.1f, 60, 10}, {0.1f, 59, 9}, {0.25f, 60, 4},
                          {1.0f, 60, 1}, {1.0f, 59, 0},  {2.0f, 300, 2}};
    for (const Case& c : cases) {
        Ticker* t = Ticker::create();
        scene->addChild(t);
        t->schedule(&Ticker::tick, c.interval);
        frames(c.frames);
        EXPECT_EQ(t->ticks, c.calls) << "interval " << c.interval << " over " << c.frames;
        if (c.calls > 0 && c.interval > 0) {
            EXPECT_NEAR(t->last, c.interval, 1e-4);
        }
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, TheTimeHandedToAnIntervalAddsUpToTheTimeThatPassed) {
    // A game clock sums what its 0.1 s callback is handed. On uneven frames (a window that
    // rests at 20 frames a second, a slow frame) each call must be handed the time since the
    // previous one, so that the sum never runs ahead of the frames.
    Scene* scene = Scene::create();
    run(scene);
    struct Ticking : Node {
        double sum = 0;
        int calls = 0;
    };
    const std::vector<float> frameTimes[] = {
        {0.052f, 0.055f, 0.049f, 0.061f},  // a resting window's wake-ups
        {1.0f / 60, 0.04f, 1.0f / 60, 0.13f, 0.0f},
        {0.3f, 0.05f, 0.05f},  // a stall longer than the interval
    };
    for (const std::vector<float>& times : frameTimes) {
        Ticking* t = new Ticking();
        t->init();
        t->autorelease();
        scene->addChild(t);
        t->schedule(
            [t](float dt) {
                t->sum += dt;
                ++t->calls;
            },
            0.1f, "clock");
        double total = 0;
        for (int round = 0; round < 50; ++round)
            for (float dt : times) {
                Director::getInstance()->mainLoop(dt);
                total += dt;
            }
        EXPECT_GT(t->calls, 0);
        EXPECT_LE(t->sum, total + 1e-3) << "the callbacks were handed more time than passed";
        EXPECT_GE(t->sum, total - 0.31) << "time is lost only after the last call";
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, TheVirtualClockAdvancesOneFrameIntervalPerFrame) {
    int64_t start = Clock::nowMs();
    frames(60);
    EXPECT_EQ(Clock::nowMs() - start, 1000);
    frames(120);
    EXPECT_EQ(Clock::nowMs() - start, 3000);
}

TEST_F(SchedulerTest, OnceAfterADelayAndUnschedulingFromInsideTheCallback) {
    Scene* scene = Scene::create();
    run(scene);
    int once = 0, self = 0;
    int64_t firedAt = -1;
    scene->scheduleOnce(
        [&](float) {
            ++once;
            firedAt = Clock::nowMs();
        },
        0.5f, "once");
    int64_t start = Clock::nowMs();
    scene->schedule(
        [&](float) {
            if (++self == 3) scene->unschedule("self");
        },
        "self");
    int repeated = 0;
    std::vector<int64_t> repeatTimes;
    scene->schedule(
        [&](float) {
            ++repeated;
            repeatTimes.push_back(Clock::nowMs() - start);
        },
        0.25f, 2, 0.5f, "three times");
    frames(90);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(repeatTimes, (std::vector<int64_t>{500, 750, 1000}));
    EXPECT_EQ(once, 1);
    EXPECT_EQ(firedAt - start, 500);
    EXPECT_EQ(self, 3);
    EXPECT_FALSE(scene->isScheduled("self"));
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(SchedulerTest, CallbacksWaitWhileTheNodeIsOffTheStage) {
    Scene* scene = Scene::create();
    run(scene);
    Ticker* t = Ticker::create();
    RefPtr<Ticker> keep = t;
    t->schedule(&Ticker::tick, 0);  // scheduled before it is on the stage
    frames(5);
    EXPECT_EQ(t->ticks, 0);
    scene->addChild(t);
    frames(5);
    EXPECT_EQ(t->ticks, 5);
    scene->removeChild(t, false);  // off the stage, callbacks kept but paused
    frames(5);
    EXPECT_EQ(t->ticks, 5);
    scene->addChild(t);
    frames(2);
    EXPECT_EQ(t->ticks, 7);
    t->unschedule(&Ticker::tick);
    frames(2);
    EXPECT_EQ(t->ticks, 7);
}

TEST_F(SchedulerTest, StoppedLoopRunsNothingAndRestartsWhereItWas) {
    Scene* scene = Scene::create();
    run(scene);
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, "count");
    Director::getInstance()->stopLoop();
    frames(30);
    EXPECT_EQ(calls, 0);
    Director::getInstance()->startLoop();
    frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, TheTimeToTheNextCallIsWhatAWindowAtRestSleeps) {
    // A resting window sleeps until then: a second late or early would be a wrong clock.
    Scene* scene = Scene::create();
    Ticker* loop = Ticker::create();
    Ticker* once = Ticker::create();
    RefPtr<Ticker> away = Ticker::create();  // never on the stage
    scene->addChild(loop);
    scene->addChild(once);
    run(scene);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    EXPECT_EQ(scheduler->secondsUntilDue(0.05), Scheduler::kNothingDue);
    loop->schedule([loop](float dt) { loop->tick(dt); }, 0.1f, "loop");
    once->scheduleOnce([once](float dt) { once->tick(dt); }, 0.75f, "once");
    Ticker* idle = away.get();
    away->schedule([idle](float dt) { idle->tick(dt); }, 0.01f, "away");
    EXPECT_NEAR(scheduler->secondsUntilDue(0.05), 0.1, 1e-6);
    Director::getInstance()->mainLoop(0.03f);
    EXPECT_NEAR(scheduler->secondsUntilDue(0.05), 0.07, 1e-6);
    Director::getInstance()->mainLoop(0.07f);
    EXPECT_EQ(loop->ticks, 1) << "due when it said";
    EXPECT_NEAR(scheduler->secondsUntilDue(1), 0.1, 1e-6);
    for (int i = 0; i < 6; ++i) Director::getInstance()->mainLoop(0.1f);
    EXPECT_NEAR(scheduler->secondsUntilDue(1), 0.05, 1e-6) << "the first delay comes first";
    Director::getInstance()->mainLoop(0.05f);
    EXPECT_EQ(once->ticks, 1);
    EXPECT_EQ(away->ticks, 0);
    // A callback of every frame, or a function handed over, is due at once.
    loop->schedule([loop](float dt) { loop->tick(dt); }, "every");
    EXPECT_DOUBLE_EQ(scheduler->secondsUntilDue(0.05), 0.05);
    loop->unschedule("every");
    scheduler->runOnMainThread([] {});
    EXPECT_EQ(scheduler->secondsUntilDue(0.05), 0);
    Director::getInstance()->mainLoop(0.01f);
    EXPECT_GT(scheduler->secondsUntilDue(0.05), 0);
}

}  // namespace
