// A side of the match on the virtual clock: a person's turn starts nothing, the AI's answer
// arrives through the main thread, and a side let go mid-search lives until its answer ran.
#include "rules/Player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine/EngineFixture.h"

namespace {

// An AI whose search waits until the test lets it answer.
class GatedAI : public OXPlayer {
  public:
    GatedAI(std::atomic<bool>* open, std::atomic<bool>* destroyed)
        : _open(open), _destroyed(destroyed) {}
    ~GatedAI() override { *_destroyed = true; }
    void start(int) override {}
    void move(int, int) override {}
    void yourTurn(int& x, int& y, int, int) override {
        while (!*_open) std::this_thread::yield();
        x = 3;
        y = 4;
    }
    void undo() override {}
    const char* name() const override { return "gated"; }

  private:
    std::atomic<bool>* _open;
    std::atomic<bool>* _destroyed;
};

class PlayerTest : public EngineFixture {
  protected:
    static engine::Scheduler* scheduler() {
        return engine::Director::getInstance()->getScheduler();
    }
    static void waitForWorkers() {
        while (scheduler()->runningWorkers() > 0) std::this_thread::yield();
    }
};

TEST_F(PlayerTest, LevelsOutsideTheTablePlayAsTheNearest) {
    struct Case {
        int requested;
        int played;
        bool simple;
        int depth;
        int time;
    };
    const Case cases[] = {
        {-3, 0, true, 0, 0}, {0, 0, true, 0, 0},  {1, 1, false, 3, 4},
        {2, 2, false, 5, 8}, {7, 2, false, 5, 8},
    };
    for (const Case& c : cases) {
        Player* player = Player::create(c.requested);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getLevel(), c.played) << c.requested;
        EXPECT_EQ(std::string(player->getAIName()) == "AI - Simple (24.11.2001)", c.simple)
            << c.requested;
        int depth = -1, time = -1;
        Player::searchArgs(c.requested, depth, time);
        EXPECT_EQ(depth, c.depth) << c.requested;
        EXPECT_EQ(time, c.time) << c.requested;
        // Nothing chosen yet.
        EXPECT_EQ(player->getChessGridX(), -1);
        EXPECT_EQ(player->getChessGridY(), -1);
        EXPECT_EQ(player->getPlayerState(), 0);
    }
    frames(1);
}

TEST_F(PlayerTest, APersonsTurnStartsNothing) {
    Player* player = Player::create(1);
    player->retain();
    player->start(13);
    const int references = player->getReferenceCount();
    player->turnToPlay();
    EXPECT_EQ(player->getPlayerState(), 1);
    EXPECT_EQ(scheduler()->runningWorkers(), 0);
    EXPECT_EQ(scheduler()->pendingFunctionCount(), 0u);
    EXPECT_EQ(player->getReferenceCount(), references);
    EXPECT_EQ(player->getStartTime(), 0);
    frames(30);
    EXPECT_EQ(player->getPlayerState(), 1);
    player->resetState();
    EXPECT_EQ(player->getPlayerState(), 0);
    player->release();
}

TEST_F(PlayerTest, TheAIsAnswerArrivesThroughTheMainThread) {
    for (int level : {0, 2}) {
        Player* player = Player::create(level);
        player->retain();
        player->setIsAI(true);
        player->start(13);
        player->move(6, 6);
        frames(12);  // the clock has moved on: the start time is the turn's, not zero
        const int64_t turnStart = engine::Clock::nowMs();
        player->turnToPlay();
        EXPECT_EQ(player->getStartTime(), turnStart);
        EXPECT_GT(turnStart, 0);
        waitForWorkers();
        // The search is over, but nothing changes until the main thread takes the answer.
        EXPECT_EQ(player->getPlayerState(), 1) << level;
        EXPECT_EQ(player->getChessGridX(), -1) << level;
        frames(1);
        EXPECT_EQ(player->getPlayerState(), 2) << level;
        const int x = player->getChessGridX(), y = player->getChessGridY();
        EXPECT_TRUE(x >= 0 && x < 13 && y >= 0 && y < 13) << level << ": " << x << "," << y;
        EXPECT_FALSE(x == 6 && y == 6) << level;
        player->resetState();
        player->release();
    }
}

TEST_F(PlayerTest, ASideLetGoDuringItsSearchLivesUntilItsAnswerHasRun) {
    std::atomic<bool> open{false}, destroyed{false};
    Player* player = Player::createWithAI(1, std::make_unique<GatedAI>(&open, &destroyed));
    ASSERT_NE(player, nullptr);
    player->retain();  // the match holds it
    frames(1);         // the factory's reference is gone
    player->setIsAI(true);
    player->turnToPlay();
    player->release();  // the match goes while the AI thinks
    frames(10);
    EXPECT_FALSE(destroyed);
    open = true;
    waitForWorkers();
    EXPECT_FALSE(destroyed) << "freed before its answer reached the main thread";
    frames(1);
    EXPECT_TRUE(destroyed);
}

}  // namespace
