// Touch and key delivery: the node drawn on top is asked first, blocking stops the rest,
// a claimed touch keeps coming to its claimer, and listeners go when their node leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// The pads of a test all write to this one log, so it shows the order between them. It outlives a
// test, which is why SetUp clears it.
std::vector<std::string> g_events;

// A 100 x 100 node at the given position that claims touches inside itself.
class Pad : public Node {
  public:
    // With claim false the pad still logs that it was asked, but never takes the touch.
    static Pad* create(const std::string& label, bool blockBelow, bool claim = true) {
        auto* p = new Pad(label, blockBelow, claim);
        p->init();
        p->setContentSize(Size(100, 100));
        p->autorelease();
        return p;
    }
    // A listener is registered on each entry to the stage, because the one from an earlier stay
    // went when the node left.
    void onEnter() override {
        Node::onEnter();
        auto* l = TouchListener::create();
        l->setBlockBelow(_blockBelow);
        l->onTouchBegan = [this](Touch* t, Event*) {
            Vec2 p = touchToLocal(t);
            bool inside = Rect(0, 0, 100, 100).containsPoint(p);
            // Logged before the answer is known, so pads that decline or lie elsewhere appear too.
            // The log thus shows who was asked, not just who claimed.
            g_events.push_back(_label + ".began");
            // The hook runs in the middle of delivery, before this pad has answered, and may
            // change the scene.
            if (onBegan) onBegan();
            return inside && _claim;
        };
        l->onTouchMoved = [this](Touch*, Event*) { g_events.push_back(_label + ".moved"); };
        l->onTouchEnded = [this](Touch* t, Event*) {
            // The x is the touch's location on the stage, not in the pad, cut to a whole number.
            g_events.push_back(_label + ".ended@" + std::to_string(int(t->getLocation().x)));
        };
        l->onTouchCancelled = [this](Touch*, Event*) { g_events.push_back(_label + ".cancel"); };
        Director::getInstance()->getEventDispatcher()->addListener(l, this);
    }
    std::function<void()> onBegan;

  private:
    Pad(std::string label, bool blockBelow, bool claim)
        : _label(std::move(label)), _blockBelow(blockBelow), _claim(claim) {}
    std::string _label;
    bool _blockBelow;
    bool _claim;
};

class TouchTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_events.clear();
        scene = Scene::create();
        run(scene);
    }
    EventDispatcher* input() { return Director::getInstance()->getEventDispatcher(); }
    void tap(float x, float y) {
        input()->touchBegan(0, Vec2(x, y));
        input()->touchEnded(0, Vec2(x, y));
    }
    Scene* scene = nullptr;
};

// No pad here claims or blocks, so one tap asks all five and gives the full order. Nobody gets an
// ended, since nobody claimed.
TEST_F(TouchTest, TheNodeDrawnOnTopIsAskedFirst) {
    // Drawn bottom to top: low (z 0), parent (z 1) with its child, late (z 1, added later),
    // and back (z -1 under parent, so drawn before parent itself).
    Pad* low = Pad::create("low", false, false);
    Pad* parent = Pad::create("parent", false, false);
    Pad* child = Pad::create("child", false, false);
    Pad* back = Pad::create("back", false, false);
    Pad* late = Pad::create("late", false, false);
    scene->addChild(low, 0);
    scene->addChild(parent, 1);
    parent->addChild(child, 0);
    parent->addChild(back, -1);
    scene->addChild(late, 1);
    tap(50, 50);
    EXPECT_EQ(g_events, (std::vector<std::string>{"late.began", "child.began", "parent.began",
                                                  "back.began", "low.began"}));
    g_events.clear();
    // The new z order has to count for the very next touch, with no frame run in between.
    low->setZOrder(5);
    tap(50, 50);
    EXPECT_EQ(g_events.front(), "low.began");
}

TEST_F(TouchTest, BlockingStopsTheTouchForEveryoneBelow) {
    Pad* below = Pad::create("below", false);
    Pad* top = Pad::create("top", true);
    scene->addChild(below, 0);
    scene->addChild(top, 1);
    // At x 75 both pads contain the point, so only the blocking keeps the lower one from being
    // asked. At x 25 the upper pad is asked first but declines, and its blocking then has no
    // effect.
    top->setPosition(50, 0);  // covers x 50..150
    tap(75, 50);
    EXPECT_EQ(g_events, (std::vector<std::string>{"top.began", "top.ended@75"}));
    g_events.clear();
    // Outside the blocker: it declines, so the touch goes on.
    tap(25, 50);
    EXPECT_EQ(g_events, (std::vector<std::string>{"top.began", "below.began", "below.ended@25"}));
}

// Both pads claim the same touch, and each later event reaches both of them, again front to back.
TEST_F(TouchTest, WithoutBlockingEveryClaimerGetsTheWholeTouch) {
    Pad* a = Pad::create("a", false);
    Pad* b = Pad::create("b", false);
    scene->addChild(a, 0);
    scene->addChild(b, 1);
    input()->touchBegan(0, Vec2(10, 10));
    input()->touchMoved(0, Vec2(20, 10));
    input()->touchEnded(0, Vec2(30, 10));
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.began", "a.began", "b.moved", "a.moved",
                                                  "b.ended@30", "a.ended@30"}));
}

TEST_F(TouchTest, AClaimedTouchKeepsComingEvenOutsideAndOthersNeverSeeIt) {
    Pad* claimer = Pad::create("claimer", true);
    Pad* other = Pad::create("other", false);
    other->setPosition(300, 0);
    scene->addChild(claimer);
    // Added last with the same z order, this pad is drawn on top and asked first. The touch at x
    // 50 is outside its 300..400, so it declines.
    scene->addChild(other);
    input()->touchBegan(0, Vec2(50, 50));
    // Moving over another pad does not ask it: claimers are chosen when the touch begins and at no
    // later point.
    input()->touchMoved(0, Vec2(350, 50));  // over the other pad now
    input()->touchEnded(0, Vec2(350, 50));
    EXPECT_EQ(g_events, (std::vector<std::string>{"other.began", "claimer.began", "claimer.moved",
                                                  "claimer.ended@350"}));
    g_events.clear();
    // Nobody claimed this one: moved and ended go nowhere.
    input()->touchBegan(1, Vec2(200, 200));
    // The touch now moves inside the first pad, which would have claimed it there, but it began
    // outside both and so stays without a claimer.
    input()->touchMoved(1, Vec2(50, 50));
    input()->touchEnded(1, Vec2(50, 50));
    EXPECT_EQ(g_events, (std::vector<std::string>{"other.began", "claimer.began"}));
}

TEST_F(TouchTest, ListenersGoWhenTheirNodeLeavesTheStage) {
    Pad* pad = Pad::create("pad", true);
    // Leaving the parent gives up the parent's reference. This one keeps the pad alive so that it
    // can be added again below.
    RefPtr<Pad> keep = pad;
    scene->addChild(pad);
    input()->touchBegan(0, Vec2(50, 50));
    // The pad leaves between began and ended. It claimed the touch, yet gets neither an ended nor
    // a cancel.
    pad->removeFromParent();
    input()->touchEnded(0, Vec2(50, 50));
    EXPECT_EQ(g_events, std::vector<std::string>{"pad.began"});
    EXPECT_EQ(input()->listenerCount(), 0u);
    g_events.clear();
    // Back on the stage it registers again in its onEnter.
    scene->addChild(pad);
    tap(50, 50);
    EXPECT_EQ(g_events, (std::vector<std::string>{"pad.began", "pad.ended@50"}));
}

TEST_F(TouchTest, AHandlerMayRemoveNodesWhileTheTouchIsDelivered) {
    // The upper pad does not claim, so the touch would go on to the lower one, which is removed at
    // just that moment. The dispatcher must notice this during delivery and not call a listener
    // whose node has gone.
    Pad* top = Pad::create("top", false, false);
    Pad* below = Pad::create("below", false);
    scene->addChild(below, 0);
    scene->addChild(top, 1);
    top->onBegan = [below] { below->removeFromParent(); };
    tap(50, 50);
    EXPECT_EQ(g_events, std::vector<std::string>{"top.began"});
    frames(1);
}

TEST_F(TouchTest, KeysReachKeyboardListenersOnTheStage) {
    std::vector<KeyCode> released;
    auto* keys = KeyListener::create();
    // The handler writes to a local of the test; the listener is tied to the holder and goes with
    // it before the test ends. No handler is set for presses, so the keyPressed call leaves no
    // trace.
    keys->onKeyReleased = [&](KeyCode code, Event*) { released.push_back(code); };
    Node* holder = Node::create();
    scene->addChild(holder);
    input()->addListener(keys, holder);
    input()->keyPressed(KeyCode::Back);
    input()->keyReleased(KeyCode::Back);
    input()->keyReleased(keyCodeFromName("a"));
    // Of the three releases only the two before this removal are recorded, so Back appears once.
    holder->removeFromParent();
    input()->keyReleased(KeyCode::Back);
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::A}));
    // Names are found whatever their case, since the script test writes "back" for the same key. A
    // name turns into a code and back unchanged, and an unknown name gives Unknown.
    EXPECT_EQ(keyCodeFromName("BACK"), KeyCode::Back);
    EXPECT_EQ(keyCodeName(keyCodeFromName("7")), "7");
    EXPECT_EQ(keyCodeName(keyCodeFromName("q")), "q");
    EXPECT_EQ(keyCodeFromName("nosuchkey"), KeyCode::Unknown);
}

}  // namespace
