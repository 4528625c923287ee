// Scene graph: lifecycle order across a scene replacement, draw order, transforms and
// conversions, bounding boxes, shared colour and opacity, lookups and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/RotateBy.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Checks the scene graph through its public calls. The lifecycle tests wrap nodes and scenes in
// Logged, which appends to this one shared log, and compare the exact sequence; the fixture
// empties it before each test, and tests empty it again to look at a single step. The other tests
// use plain nodes and compare draw order, geometry, colour and lookups. The redraw tests rely on
// one flag for the whole engine, which takeVisualChange both reads and clears, so it has to be
// taken once before the change under test.
std::vector<std::string> g_log;

// Logs its creation step, stage entry and exit (after / before the engine's own step, as the
// game's overrides do) and its destruction.
template <class Base>
class Logged : public Base {
  public:
    // Builds the node in two steps, since init can fail. A failed node is deleted by hand because
    // no one else holds it yet; a good one is handed to the autorelease pool, so it lives on only
    // if a parent or a RefPtr takes hold of it before the pool is emptied.
    static Logged* create(const std::string& label) {
        auto* n = new Logged(label);
        if (!n->init()) {
            delete n;
            return nullptr;
        }
        n->autorelease();
        return n;
    }
    bool init() override {
        if (!Base::init()) return false;
        g_log.push_back(_label + ":init");
        return true;
    }
    // The base step runs first and brings the children in, so a child's entry is logged before its
    // parent's.
    void onEnter() override {
        Base::onEnter();
        g_log.push_back(_label + ":enter");
    }
    // Logged before the base step, which sends the children out, so a parent's exit comes before
    // those of its children.
    void onExit() override {
        g_log.push_back(_label + ":exit");
        Base::onExit();
    }

  protected:
    explicit Logged(std::string label) : _label(std::move(label)) {}
    // A derived destructor runs before that of its base, and the base is what lets the children
    // go. That is why the log shows "A:free" before "a1:free".
    ~Logged() override { g_log.push_back(_label + ":free"); }

  private:
    std::string _label;
};
using LoggedNode = Logged<Node>;
using LoggedScene = Logged<Scene>;

class NodeTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_log.clear();
    }
};

TEST_F(NodeTest, ReplacingTheSceneBuildsTheNewOneFirstThenExitsFreesAndEnters) {
    LoggedScene* a = LoggedScene::create("A");
    a->addChild(LoggedNode::create("a1"));
    run(a);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:init", "a1:init", "a1:enter", "A:enter"}));
    EXPECT_EQ(Director::getInstance()->getCurrentScene(), a);

    g_log.clear();
    LoggedScene* b = LoggedScene::create("B");
    b->addChild(LoggedNode::create("b1"));
    // This only notes the new scene. Scene B has been built by now, but neither A's exit nor B's
    // entry may happen before the next frame.
    Director::getInstance()->replaceScene(b);
    // At once, but not in the middle of the caller's code: the switch waits for the frame.
    EXPECT_EQ(Director::getInstance()->getCurrentScene(), a);
    frames(1);
    // The old scene is gone completely before the new one enters, so the two are never on the
    // stage together. Both are in memory for a while, though, as B is built before A is freed.
    EXPECT_EQ(g_log, (std::vector<std::string>{"B:init", "b1:init", "A:exit", "a1:exit", "A:free",
                                               "a1:free", "b1:enter", "B:enter"}));
    EXPECT_EQ(Director::getInstance()->getCurrentScene(), b);
}

TEST_F(NodeTest, ChildrenAddedToARunningNodeEnterAndRemovedOnesExit) {
    Scene* scene = Scene::create();
    run(scene);
    LoggedNode* parent = LoggedNode::create("p");
    // The parent is not on the stage yet, so adding the child makes no entry. Both enter later,
    // when the parent joins the running scene.
    parent->addChild(LoggedNode::create("c"));
    g_log.clear();
    scene->addChild(parent);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:enter", "p:enter"}));
    EXPECT_TRUE(parent->isRunning());
    g_log.clear();
    // The exit happens at once, but the nodes are not freed yet: the pool still holds the parent,
    // and the parent holds the child.
    parent->removeFromParent();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:exit", "c:exit"}));
    frames(1);  // the factory's reference goes with the pool
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:exit", "c:exit", "p:free", "c:free"}));
}

TEST_F(NodeTest, DrawOrderIsZThenArrivalAndFollowsZChanges) {
    Node* parent = Node::create();
    auto add = [&](const char* name, int z) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    };
    add("a", 2);
    add("b", -1);
    Node* c = add("c", 0);
    add("d", 0);
    auto names = [&] {
        std::string s;
        for (Node* n : parent->getSortedChildren()) s += n->getName();
        return s;
    };
    // Sorted by z: b at -1, then c and d at 0 in the order they were added, then a at 2.
    EXPECT_EQ(names(), "bcda");
    c->setZOrder(5);
    // With z 5 node c moves behind a to the end, and the others keep their order.
    EXPECT_EQ(names(), "bdac");
    EXPECT_EQ(parent->getChildByName("d")->getZOrder(), 0);
}

// One node setup, a point in the node's own space, and the place where that point must land in the
// world.
struct TransformCase {
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Vec2 local, world;
};

// A local point is taken relative to the anchor, scaled, rotated and then moved to the position.
// In the third case the anchor lies at (20, 10), so (40, 20) becomes (20, 10), scaled by 2 and 3
// it is (40, 30), and added to (100, 50) it gives (140, 80).
TEST_F(NodeTest, NodeAndWorldConversionsFollowPositionAnchorScaleAndRotation) {
    const TransformCase cases[] = {
        {{100, 50}, {0, 0}, {40, 20}, 1, 1, 0, {0, 0}, {100, 50}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {20, 10}, {100, 50}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, {40, 20}, {140, 80}},
        // Clockwise: the node's x axis points down the screen after 90 degrees.
        {{100, 50}, {0, 0}, {40, 20}, 1, 1, 90, {10, 0}, {100, 40}},
        {{100, 50}, {0, 0}, {40, 20}, 1, 1, -90, {10, 0}, {100, 60}},
        {{0, 0}, {1, 1}, {40, 20}, 1, 1, 180, {0, 0}, {40, 20}},
    };
    for (const TransformCase& c : cases) {
        Node* n = Node::create();
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        Vec2 w = n->toWorld(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.rotation;
        EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.rotation;
        // Converting back must return the starting point, which checks the inverse against the
        // forward path for each setup.
        Vec2 back = n->toLocal(w);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
    }
}

TEST_F(NodeTest, NestedTransformsComposeAndBoxesCoverRotatedContent) {
    Node* parent = Node::create();
    parent->setPosition(200, 300);
    parent->setRotation(90);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setPosition(5, 0);
    parent->addChild(child);
    // Child origin: 5 along the parent's x axis, scaled by 2, pointing down.
    Vec2 origin = child->toWorld(Vec2(0, 0));
    EXPECT_NEAR(origin.x, 200, 1e-3);
    EXPECT_NEAR(origin.y, 290, 1e-3);
    // The child's 10 x 20 is doubled to 20 x 40, and the quarter turn swaps the sides to 40 x 20.
    // Its near edge is at y 290 and the content runs down from there, so the lower left corner is
    // (200, 270).
    Rect box = child->getWorldBoundingBox();
    EXPECT_NEAR(box.origin.x, 200, 1e-3);
    EXPECT_NEAR(box.origin.y, 270, 1e-3);
    EXPECT_NEAR(box.size.width, 40, 1e-3);
    EXPECT_NEAR(box.size.height, 20, 1e-3);
    EXPECT_TRUE(box.containsPoint(Vec2(220, 280)));
    EXPECT_FALSE(box.containsPoint(Vec2(199, 280)));
    // The same path backwards: (220, 280) is 20 right of and 20 below the parent. Undoing the turn
    // and the scale gives (10, 10), and taking off the child's position (5, 0) leaves (5, 10).
    Vec2 inChild = child->toLocalAnchored(Vec2(220, 280));
    EXPECT_NEAR(inChild.x, 5, 1e-3);
    EXPECT_NEAR(inChild.y, 10, 1e-3);
}

TEST_F(NodeTest, ColourAndOpacityAreSharedUnlessTurnedOff) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(ColorRGB(255, 128, 0));
    child->setColor(ColorRGB(128, 255, 255));
    // Each level multiplies as a fraction of 255: 128 * 128 / 255 is 64.25 and shows as 64. The
    // grandchild adds nothing, as it is still fully opaque and white.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedColor(), ColorRGB(128, 128, 0));
    // The switch governs what a node hands down, not what it receives. The grandchild is back at
    // 255, while the child itself still shows its parent's share and stays at 64.
    child->setShareOpacity(false);
    child->setShareColor(false);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    EXPECT_EQ(grandchild->getDisplayedColor(), ColorRGB(255, 255, 255));
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, OnlyChangesOnTheStageAskForARedraw) {
    Scene* scene = Scene::create();
    Node* shown = Node::create();
    scene->addChild(shown);
    // Held by a RefPtr because it has no parent: the pool would otherwise free it during the
    // frames below.
    RefPtr<Node> offStage = Node::create();
    run(scene);
    // Building and showing the scene has raised the flag, so it is taken here to start from a
    // clear state.
    Node::takeVisualChange();
    frames(3);
    EXPECT_FALSE(Node::takeVisualChange()) << "a still screen needs no redraw";
    offStage->setPosition(10, 10);
    offStage->setRotation(5);
    EXPECT_FALSE(Node::takeVisualChange());
    shown->setPosition(shown->getPosition());  // no actual change
    EXPECT_FALSE(Node::takeVisualChange());
    // Hiding comes last: under a hidden node nothing shows, so nothing asks (below).
    const std::function<void()> changes[] = {
        [&] { shown->setPositionX(3); },
        [&] { shown->setScale(2); },
        [&] { shown->setRotation(30); },
        [&] { shown->setOpacity(10); },
        [&] { shown->setColor(ColorRGB(1, 2, 3)); },
        [&] { shown->setZOrder(4); },
        [&] { shown->addChild(offStage.get()); },
        [&] { offStage->removeFromParent(); },
        [&] { shown->setAnchorPoint(Vec2(1, 1)); },
        [&] { shown->setVisible(false); },
    };
    for (size_t i = 0; i < sizeof changes / sizeof changes[0]; ++i) {
        changes[i]();
        // Taking the flag also clears it, so each change has to raise it anew.
        EXPECT_TRUE(Node::takeVisualChange()) << "change " << i;
    }
}

TEST_F(NodeTest, ChangesUnderAHiddenNodeAskForNoRedrawUntilItShows) {
    Scene* scene = Scene::create();
    Node* panel = Node::create();
    Node* inner = Node::create();
    Node* leaf = Node::create();
    scene->addChild(panel);
    panel->addChild(inner);
    inner->addChild(leaf);
    RefPtr<Node> extra = Node::create();
    run(scene);
    panel->setVisible(false);
    // Hiding the panel is itself a visible change, so its request is taken before the unseen ones
    // are tried.
    Node::takeVisualChange();
    // Covers a direct child and a deeper node, so the test for being hidden has to look at all
    // ancestors and not just at the parent.
    const std::function<void()> unseen[] = {
        [&] { leaf->setPosition(5, 5); },      [&] { leaf->setRotation(10); },
        [&] { inner->setScale(3); },           [&] { leaf->setOpacity(1); },
        [&] { leaf->setVisible(false); },      [&] { leaf->setVisible(true); },
        [&] { inner->addChild(extra.get()); }, [&] { extra->removeFromParent(); },
    };
    for (size_t i = 0; i < sizeof unseen / sizeof unseen[0]; ++i) {
        unseen[i]();
        EXPECT_FALSE(Node::takeVisualChange()) << "unseen change " << i;
    }
    // The leaf's own flag is back to visible after the changes above, so the answer comes from the
    // hidden panel two levels up.
    EXPECT_FALSE(leaf->isShownInTree());
    panel->setVisible(true);
    EXPECT_TRUE(Node::takeVisualChange()) << "showing the panel shows what changed under it";
    EXPECT_TRUE(leaf->isShownInTree());
    // With the panel showing, the same kind of change that went unnoticed before must ask for a
    // redraw again.
    leaf->setPosition(6, 6);
    EXPECT_TRUE(Node::takeVisualChange());
}

TEST_F(NodeTest, TagsNamesAndRemovalWithCleanup) {
    Scene* scene = Scene::create();
    run(scene);
    Node* a = Node::create();
    Node* b = Node::create();
    // The arguments are the child, its z order and its tag. Both children get tag 18, as tags need
    // not be unique.
    scene->addChild(a, 0, 18);
    scene->addChild(b, 0, 18);
    EXPECT_EQ(scene->getChildByTag(18), a);  // the first child with the tag
    EXPECT_EQ(scene->getChildByTag(19), nullptr);
    // Gives the node a running action, so that the cleanup further down has something to remove.
    b->runAction(RotateBy::create(1, 90));
    // Keeps the node alive after its parent lets go, so that it can still be examined.
    RefPtr<Node> keep = b;
    // Only the first match goes, which is a. The lookup then finds b under the same tag.
    scene->removeChildByTag(18);
    EXPECT_EQ(scene->getChildByTag(18), b);
    // With true the removal also drops the node's actions, so the count falls to zero at once.
    scene->removeChild(b, true);
    EXPECT_EQ(b->getActionCount(), 0u);
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(scene->getChildCount(), 0u);
}

}  // namespace
