// Actions on the virtual clock: exact end values, sequences and their calls, speed changes
// while running, repeat-forever, remove-self, stopping, and pausing off the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CallFunction.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Speed.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Each test attaches actions to nodes of a running scene, steps the main loop by a counted number
// of 1/60 s frames, and compares rotation, scale and the node's action count with values worked
// out from that count. The scene enters the stage before a test body starts, so the first frame a
// test asks for is also the first one its actions see. Tolerances appear where a value is read in
// mid-run or at a seam between rounds or parts; finished actions are compared exactly.
class ActionTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        run(scene);
    }
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    Scene* scene = nullptr;
};

TEST_F(ActionTest, TimedActionsEndExactlyOnTheirValues) {
    struct Case {
        float duration, angle, scale;
        // The frame on which both actions must be finished: duration times 60, so 0.3 s gives 18,
        // but 1 for a duration of 0.
        int frames;
    };
    // Angles of 360 and -725.25 must be read back as they are, not wrapped into a single turn.
    const Case cases[] = {{1, 37.5f, 1.7f, 60},
                          {0.3f, 360, 0.3f, 18},
                          {2, -725.25f, 0, 120},
                          {0.1f, 1e-3f, 3.1f, 6},
                          {0, 90, 2, 1}};
    for (const Case& c : cases) {
        Node* n = addNode();
        n->setScale(0.4f);
        n->runAction(RotateBy::create(c.duration, c.angle));
        n->runAction(ScaleTo::create(c.duration, c.scale));
        frames(c.frames - 1);
        if (c.frames > 1) {
            EXPECT_EQ(n->getActionCount(), 2u) << c.duration;
        }
        frames(1);
        // Compared without tolerance: the last step has to land on the target itself, whatever
        // rounding the added steps of 1/60 s have gathered.
        EXPECT_EQ(n->getRotation(), c.angle) << c.duration;
        EXPECT_EQ(n->getScaleX(), c.scale) << c.duration;
        EXPECT_EQ(n->getScaleY(), c.scale) << c.duration;
        EXPECT_EQ(n->getActionCount(), 0u);
    }
}

TEST_F(ActionTest, SequenceRunsItsPartsInOrderAndCallsOnTime) {
    Node* n = addNode();
    std::vector<std::string> log;
    int64_t calledAt = -1;
    int64_t start = Clock::nowMs();
    n->runAction(Sequence::create(ScaleTo::create(0.5f, 2.0f), CallFunction::create([&] {
                                      log.push_back("call");
                                      calledAt = Clock::nowMs() - start;
                                      EXPECT_EQ(n->getScale(), 2.0f);
                                  }),
                                  Delay::create(0.25f), RotateBy::create(0.25f, 45), nullptr));
    // The parts meet at frames 30, 45 and 60. The call takes no time of its own, so it belongs to
    // frame 30, with the scale already at its end value.
    frames(30);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(calledAt, 500);
    EXPECT_EQ(n->getRotation(), 0.0f);
    frames(15);
    // Frame 45 is the seam between delay and turn, where a rounding remainder may already have
    // moved the angle slightly.
    EXPECT_NEAR(n->getRotation(), 0.0f, 1e-4);
    frames(15);
    EXPECT_EQ(n->getRotation(), 45.0f);
    EXPECT_EQ(n->getActionCount(), 0u);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ActionTest, SpeedFactorIsReadableAndChangesTheRestOfTheRun) {
    Node* n = addNode();
    Speed* speed = Speed::create(RotateBy::create(2, 360), 1);
    n->runAction(speed);
    frames(30);  // 0.5 s of action time
    EXPECT_NEAR(n->getRotation(), 90, 1e-3);
    // The remaining 1.5 s of action time take 0.5 s at 3x, which is 30 frames; after 29 of them
    // the action must still be there.
    speed->setSpeed(3);
    EXPECT_EQ(speed->getSpeed(), 3.0f);
    frames(29);  // 1.45 s more at 3x
    EXPECT_EQ(n->getActionCount(), 1u);
    frames(1);
    EXPECT_EQ(n->getRotation(), 360.0f);
    EXPECT_EQ(n->getActionCount(), 0u);

    // A factor of 0 holds the action where it is.
    Node* m = addNode();
    Speed* held = Speed::create(RepeatForever::create(RotateBy::create(1, 90)), 0);
    m->runAction(held);
    frames(30);
    EXPECT_EQ(m->getRotation(), 0.0f);
    // 15 frames are 0.25 s, or 0.5 s of action time at 2x: half of the 90 degree turn. The 30 held
    // frames must not be caught up.
    held->setSpeed(2);
    frames(15);
    EXPECT_NEAR(m->getRotation(), 45, 1e-3);
}

TEST_F(ActionTest, RepeatForeverCarriesTheOvershootIntoTheNextRound) {
    Node* n = addNode();
    n->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 2.0f), ScaleTo::create(0.5f, 1.0f))));
    Node* r = addNode();
    r->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
    // The sequence is then halfway through its third round, at full scale. The 0.1 s turn has made
    // 25 rounds of 10 degrees, enough for time lost at each round's end to show up in the sum.
    frames(150);  // 2.5 rounds
    EXPECT_NEAR(n->getScale(), 2.0f, 1e-3);
    EXPECT_NEAR(r->getRotation(), 250, 1e-2);
    EXPECT_EQ(n->getActionCount(), 1u);
    n->stopAllActions();
    frames(10);
    EXPECT_NEAR(n->getScale(), 2.0f, 1e-3);
}

TEST_F(ActionTest, RemoveSelfAndCallsThatStopOrFreeTheirOwnNode) {
    Node* a = addNode();
    a->runAction(Sequence::create(Delay::create(0.5f), RemoveSelf::create()));
    // The call stops every action of its node, including the sequence it runs in.
    Node* b = addNode();
    int after = 0;
    b->runAction(Sequence::create(CallFunction::create([b] { b->stopAllActions(); }),
                                  CallFunction::create([&] { ++after; })));
    // The call removes its node, whose last reference is the parent's.
    Node* c = addNode();
    c->runAction(Sequence::create(Delay::create(0.1f),
                                  CallFunction::create([c] { c->removeFromParent(); }),
                                  RotateBy::create(1, 10)));
    frames(29);
    EXPECT_EQ(a->getParent(), scene);
    // Frame 30 is when the first node removes itself; one more gives room for rounding. Both
    // removed nodes may be freed by now, so only the scene's child count is looked at, not their
    // pointers.
    frames(2);
    EXPECT_EQ(scene->getChildCount(), 1u);  // only b is left
    EXPECT_EQ(after, 0);
    EXPECT_EQ(b->getActionCount(), 0u);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOffTheStage) {
    // The test holds its own reference, because the node has no parent at first and loses it again
    // later.
    RefPtr<Node> n = Node::create();
    n->runAction(RotateBy::create(1, 60));
    frames(60);
    EXPECT_EQ(n->getRotation(), 0.0f);
    scene->addChild(n.get());
    frames(30);
    EXPECT_NEAR(n->getRotation(), 30, 1e-3);
    // With false the action stays on the node, so adding it back continues from 30 degrees instead
    // of starting over.
    scene->removeChild(n.get(), false);
    frames(30);
    EXPECT_NEAR(n->getRotation(), 30, 1e-3);
    scene->addChild(n.get());
    frames(30);
    EXPECT_EQ(n->getRotation(), 60.0f);
}

}  // namespace
