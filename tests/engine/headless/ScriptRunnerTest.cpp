// The script runner in process: which node `press` picks (front-most, visible, by text,
// frame, type, tag or name; at fractions of its box), `wait` in frames, `sync` waiting for
// background workers without moving the virtual clock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/io/FileSizeLimit.h"
#include "tests/engine/io/TempDir.h"

using namespace engine;

namespace {

// A node that shows a text (as labels will) and records where it was touched.
class Caption : public Node {
  public:
    // The returned node is autoreleased, so a test has to add it to a parent to keep it.
    static Caption* create(const std::string& text) {
        auto* c = new Caption(text);
        c->init();
        c->setContentSize(Size(100, 40));
        c->autorelease();
        return c;
    }
    std::string describedText() const override { return _text; }
    void onEnter() override {
        Node::onEnter();
        auto* l = TouchListener::create();
        // The point is turned into the node's own space first, so the 100 x 40 box holds wherever
        // the node is placed. Returning false declines the touch. A later touch overwrites hit,
        // while hits goes on counting.
        l->onTouchBegan = [this](Touch* t, Event*) {
            Vec2 p = touchToLocal(t);
            if (!Rect(0, 0, 100, 40).containsPoint(p)) return false;
            hit = p;
            ++hits;
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addListener(l, this);
    }
    Vec2 hit;
    int hits = 0;

  private:
    explicit Caption(std::string text) : _text(std::move(text)) {}
    std::string _text;
};

class ScriptRunnerTest : public EngineFixture {
  protected:
    // The scene is running before a test adds to it, so a Caption's onEnter registers its listener
    // as soon as it is added.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        run(scene);
    }
    Scene* scene = nullptr;
};

TEST_F(ScriptRunnerTest, PressPicksTheFrontMostVisibleMatch) {
    Caption* back = Caption::create("OK");
    Caption* front = Caption::create("OK");
    Caption* hiddenOne = Caption::create("OK");
    back->setPosition(100, 100);
    front->setPosition(300, 100);
    Node* hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    hiddenParent->addChild(hiddenOne);
    // The front node is added first on purpose: z order 1 against 0 has to decide, not the order
    // of adding.
    scene->addChild(front, 1);
    scene->addChild(back, 0);
    // The caption inside is itself still visible; only its parent is hidden. The search must
    // therefore heed the ancestors, or z order 5 would win.
    scene->addChild(hiddenParent, 5);  // drawn on top, but not visible
    front->setTag(18);
    front->setName("front caption");

    EXPECT_EQ(ScriptRunner::findNode("text=OK"), front);
    EXPECT_EQ(ScriptRunner::findNode("tag=18"), front);
    EXPECT_EQ(ScriptRunner::findNode("name=front caption"), front);
    EXPECT_EQ(ScriptRunner::findNode("type=Caption"), front);
    // A tag has to be a number to its end: "1x" is not read as 1. An unknown key or a selector
    // without "=" also finds nothing.
    EXPECT_EQ(ScriptRunner::findNode("tag=1x"), nullptr);
    EXPECT_EQ(ScriptRunner::findNode("text=Cancel"), nullptr);
    EXPECT_EQ(ScriptRunner::findNode("colour=red"), nullptr);
    EXPECT_EQ(ScriptRunner::findNode("text"), nullptr);
    // With the front one hidden the same selector falls through to the one behind. It is shown
    // again because the presses below need it.
    front->setVisible(false);
    EXPECT_EQ(ScriptRunner::findNode("text=OK"), back);
    front->setVisible(true);

    ScriptRunner runner;
    // Two presses in one script: the first lands a quarter of the way across, at x 25, the second
    // has no at= and lands at (50, 20). Only the second is still in hit afterwards.
    ASSERT_EQ(runner.runText("press text=OK at=0.25,0.75\npress tag=18\n", "t"), 0)
        << runner.lastError();
    EXPECT_EQ(front->hits, 2);
    EXPECT_EQ(back->hits, 0);
    EXPECT_NEAR(front->hit.x, 50, 1e-3);  // the second press: the centre
    EXPECT_NEAR(front->hit.y, 20, 1e-3);
}

TEST_F(ScriptRunnerTest, PressFindsSpritesByFrameOrImageName) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // One texture serves both sprites, registered once as a named frame and once as an image, so
    // only the names can tell them apart.
    Texture* texture = Texture::fromSurface(s);
    SpriteFrameCache::instance().addFrame(SpriteFrame::fromTexture(texture), "btn_close.png");
    TextureCache::instance().addTexture(texture, "bgs/common_bg.png");
    Sprite* button = Sprite::fromFrameName("btn_close.png");
    Sprite* background = Sprite::create("bgs/common_bg.png");
    scene->addChild(background);
    scene->addChild(button);
    EXPECT_EQ(ScriptRunner::findNode("frame=btn_close.png"), button);
    EXPECT_EQ(ScriptRunner::findNode("frame=bgs/common_bg.png"), background);
    // An image is found by its full path or by the last part of it alone.
    EXPECT_EQ(ScriptRunner::findNode("frame=common_bg.png"), background);
    // Both sprites match and have the same z order; the button was added later, so it is drawn on
    // top and wins.
    EXPECT_EQ(ScriptRunner::findNode("type=Sprite"), button);
}

TEST_F(ScriptRunnerTest, WaitRunsWholeFramesOfVirtualTime) {
    ScriptRunner runner;
    int64_t start = Clock::nowMs();
    // At 60 frames a second this is 30 + 0 + 6 frames, and 36 frames are exactly 600 ms. Rounding
    // each frame to whole milliseconds would miss that sum.
    ASSERT_EQ(runner.runText("wait 0.5\nwait 0\nwait 0.1 # six frames\n", "t"), 0);
    EXPECT_EQ(Clock::nowMs() - start, 600);
}

// Standard output pointed at a device that is always full, for as long as it lives.
class FullStandardOutput {
  public:
    // Text already buffered is flushed first, so it still reaches the real output. The copy of
    // descriptor 1 is what the destructor restores; the switch holds for the whole process.
    FullStandardOutput() {
        std::fflush(stdout);
        _saved = ::dup(1);
        int full = ::open("/dev/full", O_WRONLY);
        ::dup2(full, 1);
        ::close(full);
    }
    ~FullStandardOutput() {
        // The flush comes before descriptor 1 is restored, so text meant for the full device does
        // not spill into the real output. The stream's error flag stays set until cleared, and
        // would make later writes look failed.
        std::fflush(stdout);
        std::clearerr(stdout);
        ::dup2(_saved, 1);
        ::close(_saved);
    }

  private:
    int _saved = -1;
};

TEST_F(ScriptRunnerTest, AFailedWriteIsAScriptErrorAndLeavesNoHalfFile) {
    const struct {
        const char* name;
        const char* command;  // FILE stands for a file in the scratch folder
        bool diskFull;
        bool stdoutFull;
    } cases[] = {
        {"shot on a full disk", "shot FILE", true, false},
        {"dump on a full disk", "dump FILE", true, false},
        {"shot to a full device", "shot /dev/full", false, false},
        {"dump to a full device", "dump /dev/full", false, false},
        {"dump to a full standard output", "dump", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string command = c.command;
        // The 4 is the length of "FILE". Rows that name a device or no file at all pass through
        // unchanged.
        size_t file = command.find("FILE");
        if (file != std::string::npos) command.replace(file, 4, dir.file("out"));
        ScriptRunner runner;
        int rc = 0;
        {
            // The guards live only in this block, so the disk limit and the full output are gone
            // before the checks below, whose failure messages need a working standard output.
            LogCapture log;
            std::unique_ptr<FileSizeLimit> disk;
            std::unique_ptr<FullStandardOutput> out;
            if (c.diskFull) disk = std::make_unique<FileSizeLimit>(64);
            if (c.stdoutFull) out = std::make_unique<FullStandardOutput>();
            rc = runner.runText("wait 0\n" + command + "\n", "s.txt");
        }
        EXPECT_EQ(rc, 2);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(runner.lastError().rfind("s.txt:2: ", 0), 0u) << runner.lastError();
        // Nothing under the real name, and no temporary file left beside it.
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

}  // namespace
