// Finishing a node's making: a node whose creation step fails is freed at once, a made one
// lives until the end of the frame unless someone holds it.
#include "kit/ZonNodeUtils.h"

#include <gtest/gtest.h>

#include <new>

#include "engine/scene/Node.h"
#include "tests/engine/EngineFixture.h"

namespace {

// A node whose creation step succeeds or fails as the test says.
class ProbeNode : public engine::Node {
  public:
    static ProbeNode* create(bool succeed) {
        return ZonNodeUtils::finishCreate(new (std::nothrow) ProbeNode(succeed));
    }
    bool init() override {
        if (!engine::Node::init()) return false;
        // Children made by a failing step must go with the node.
        addChild(engine::Node::create());
        return _succeed;
    }

  protected:
    explicit ProbeNode(bool succeed) : _succeed(succeed) {}
    ~ProbeNode() override = default;

  private:
    bool _succeed;
};

class ZonNodeUtilsTest : public EngineFixture {};

TEST_F(ZonNodeUtilsTest, AFailedCreationStepFreesTheNodeAndAMadeOneIsAutoreleased) {
    const long live = engine::Ref::liveCount();
    EXPECT_EQ(ProbeNode::create(false), nullptr);
    frames(1);  // the failed node's child, made autoreleased, goes with the frame
    EXPECT_EQ(engine::Ref::liveCount(), live);

    ProbeNode* made = ProbeNode::create(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getChildCount(), 1u);
    made->retain();
    frames(1);
    EXPECT_EQ(made->getReferenceCount(), 1) << "the pool's reference was not handed over";
    made->release();
    EXPECT_EQ(engine::Ref::liveCount(), live);

    EXPECT_EQ(ZonNodeUtils::finishCreate(static_cast<ProbeNode*>(nullptr)), nullptr);
}

}  // namespace
