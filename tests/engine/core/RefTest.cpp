// Reference counting: retain/release, the autorelease pool, the RAII holder, ownership
// by parents, and nothing left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Checks object lifetimes by logging deaths: the destructor of Probe appends its label to g_freed,
// and the tests compare that list, order included, with what they expect. A probe from create
// carries one reference that the autorelease pool gives back, so a test either lets frames(1) or
// an explicit drain drop it, or first takes a reference of its own. The list outlives each test,
// so the fixture empties it in SetUp.
std::vector<std::string> g_freed;

class Probe : public Node {
  public:
    // The pool takes over the initial reference instead of adding one, so a fresh probe counts 1
    // and its pointer lasts only until the next drain unless someone retains it.
    static Probe* create(const std::string& name) {
        auto* p = new Probe(name);
        p->init();
        p->autorelease();
        return p;
    }
    // A destructor that hands another object to the pool, as a node's children may.
    Probe* spawnOnDeath = nullptr;

  protected:
    explicit Probe(std::string name) : _label(std::move(name)) {}
    ~Probe() override {
        g_freed.push_back(_label);
        // This gives away a reference that must already exist, so whoever sets spawnOnDeath has to
        // retain the object first.
        if (spawnOnDeath) spawnOnDeath->autorelease();
    }

  private:
    std::string _label;
};

class RefTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Needed because a probe can die after a test's last check, as the RefPtr named parent in
        // RemovedChildDiesWithThePoolIfNobodyHoldsIt does when the body ends.
        g_freed.clear();
    }
};

TEST_F(RefTest, FactoryResultDiesAtTheEndOfTheFrameUnlessKept) {
    Probe* dropped = Probe::create("dropped");
    Probe* kept = Probe::create("kept");
    kept->retain();
    EXPECT_EQ(dropped->getReferenceCount(), 1);
    frames(1);
    EXPECT_EQ(g_freed, std::vector<std::string>{"dropped"});
    EXPECT_EQ(kept->getReferenceCount(), 1);
    kept->release();
    EXPECT_EQ(g_freed, (std::vector<std::string>{"dropped", "kept"}));
}

TEST_F(RefTest, ParentsRetainChildrenAndFreeThemWithThemselves) {
    Probe* parent = Probe::create("parent");
    parent->retain();
    Probe* child = Probe::create("child");
    parent->addChild(child);
    frames(1);
    EXPECT_TRUE(g_freed.empty());
    EXPECT_EQ(child->getReferenceCount(), 1);
    EXPECT_EQ(child->getParent(), parent);
    parent->release();
    EXPECT_EQ(g_freed, (std::vector<std::string>{"parent", "child"}));
}

TEST_F(RefTest, RemovedChildDiesWithThePoolIfNobodyHoldsIt) {
    RefPtr<Probe> parent = Probe::create("parent");
    Probe* child = Probe::create("child");
    parent->addChild(child);
    frames(1);
    RefPtr<Probe> holder = child;
    // The count goes from 2 (parent and holder) to 1 here, and the reset below frees the child at
    // once, without another frame.
    parent->removeChild(child);
    EXPECT_TRUE(g_freed.empty());
    EXPECT_EQ(child->getParent(), nullptr);
    holder.reset();
    EXPECT_EQ(g_freed, std::vector<std::string>{"child"});
}

TEST_F(RefTest, HolderRetainsReleasesAndMoves) {
    Probe* p = Probe::create("held");
    {
        RefPtr<Probe> a = p;
        EXPECT_EQ(p->getReferenceCount(), 2);
        RefPtr<Probe> b = a;
        EXPECT_EQ(p->getReferenceCount(), 3);
        RefPtr<Probe> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(p->getReferenceCount(), 3);
        a = a.get();  // self-assignment keeps the object
        // Three references: the pool's, a's and c's; b gave its own to c.
        EXPECT_EQ(p->getReferenceCount(), 3);
    }
    EXPECT_EQ(p->getReferenceCount(), 1);
    frames(1);
    EXPECT_EQ(g_freed, std::vector<std::string>{"held"});
}

TEST_F(RefTest, ObjectsAutoreleasedWhileDrainingAreDrainedToo) {
    Probe* late = Probe::create("late");
    late->retain();
    frames(1);  // late now only has the reference we took
    Probe* first = Probe::create("first");
    first->spawnOnDeath = late;
    // The death of first puts late into the pool during this very drain, which must go on until
    // the pool is empty.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(g_freed, (std::vector<std::string>{"first", "late"}));
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(RefTest, TypeNameIsTheClassWithoutNamespaces) {
    EXPECT_EQ(Probe::create("x")->typeName(), "Probe");
    EXPECT_EQ(Node::create()->typeName(), "Node");
}

}  // namespace
