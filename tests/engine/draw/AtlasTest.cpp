// Atlases from files: frames with trimming, sprites from frames and images, frame change by
// name, removal by frame file, and the files a reader must refuse.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Writes small atlases to a temporary directory and checks what the frame cache and sprites make
// of them, well formed or spoilt. SetUp puts a 64 x 32 PNG under res and adds the directory to the
// search paths, so tests write below dir but load by names starting with "res/". An atlas starts
// as the map from goodAtlas, goes to disk through write and comes back through addFrameFile.
// TearDown restores the search paths and deletes the directory before the base fixture shuts down.
class AtlasTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A writable array, not a pointer to a literal, because mkdtemp replaces the X characters
        // in place.
        char pattern[] = "/tmp/tessel-atlas-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(FileUtils::makeDirectories(dir + "/res"));
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir + "/res/t.png").c_str()), 0);
        SDL_FreeSurface(s);
        // FileUtils is a shared instance that outlives the test, so its paths are copied before
        // the temporary directory joins them.
        savedPaths = FileUtils::instance().searchPaths();
        FileUtils::instance().addSearchPath(dir, true);
    }
    void TearDown() override {
        FileUtils::instance().setSearchPaths(savedPaths);
        std::string cmd = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EngineFixture::TearDown();
    }
    ValueMap goodAtlas() {
        ValueMap frames;
        frames["a.png"] = SpriteFrameCache::frameEntry(2, 2, 20, 20, 0, 0, 20, 20);
        // The arguments are x, y, width and height in the image, then the trim offset, then the
        // untrimmed size. Here a 30 x 10 piece at (26, 2) sits at (4, 6) within a 40 x 24 picture;
        // a.png has no trim, so its two sizes agree.
        frames["b.png"] = SpriteFrameCache::frameEntry(26, 2, 30, 10, 4, 6, 40, 24);
        return SpriteFrameCache::atlasDictionary("t.png", 64, 32, frames);
    }
    void write(const std::string& name, const ValueMap& atlas) {
        // A failed ASSERT returns from this helper only, which is why it must be void; the calling
        // test carries on.
        ASSERT_TRUE(writePropertyList(dir + "/res/" + name, atlas));
    }
    std::string dir;
    std::vector<std::string> savedPaths;
};

TEST_F(AtlasTest, FramesLoadWithTheirTrimAndSpritesTakeTheUntrimmedSize) {
    write("t.plist", goodAtlas());
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addFrameFile("res/t.plist"));
    SpriteFrame* b = cache.getFrameNamed("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), Rect(26, 2, 30, 10));
    EXPECT_EQ(b->getOffset(), Vec2(4, 6));
    EXPECT_EQ(b->getOriginalSize(), Size(40, 24));

    Sprite* sprite = Sprite::fromFrameName("a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(sprite->describedFrame(), "a.png");
    EXPECT_TRUE(sprite->setFrame("b.png"));
    // The untrimmed 40 x 24, not the 30 x 10 stored in the image, so trimming does not alter
    // layout.
    EXPECT_EQ(sprite->getContentSize(), Size(40, 24));
    EXPECT_EQ(sprite->describedFrame(), "b.png");
    // An unknown name is refused and the sprite goes on showing b.png.
    EXPECT_FALSE(sprite->setFrame("missing.png"));
    EXPECT_EQ(sprite->describedFrame(), "b.png");

    Sprite* image = Sprite::create("res/t.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(64, 32));
    EXPECT_EQ(image->describedImage(), "res/t.png");

    cache.removeFrameFile("res/t.plist");
    EXPECT_EQ(cache.getFrameNamed("a.png"), nullptr);
    // A sprite keeps the frame it shows alive.
    EXPECT_EQ(sprite->getContentSize(), Size(40, 24));
    // Asking for what is gone gives an empty sprite that names it, not a null to crash on.
    Sprite* gap = Sprite::fromFrameName("a.png");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->getFrame(), nullptr);
    EXPECT_EQ(gap->getContentSize(), Size(0, 0));
    EXPECT_EQ(gap->getMissingName(), "a.png");
}

TEST_F(AtlasTest, BadFrameFilesLoadNothing) {
    // Each spoil function makes one change to a fresh good atlas, so a refusal can be put down to
    // that change alone. The lambdas capture nothing and therefore convert to plain function
    // pointers.
    struct Case {
        const char* what;
        void (*spoil)(ValueMap&);
    };
    // The limits come from the 64 x 32 image: a width of 128 disagrees with it, and a frame at x
    // 50 that is 20 wide ends at 70, past the right edge.
    const Case cases[] = {
        {"unknown format", [](ValueMap& m) { m["format"] = 2; }},
        {"format as text", [](ValueMap& m) { m["format"] = "1"; }},
        {"missing image", [](ValueMap& m) { m["image"] = "nope.png"; }},
        {"no image key", [](ValueMap& m) { m.erase("image"); }},
        {"wrong image size", [](ValueMap& m) { m["width"] = 128; }},
        {"frame outside",
         [](ValueMap& m) {
             (*m["frames"].map())["c.png"] =
                 SpriteFrameCache::frameEntry(50, 2, 20, 20, 0, 0, 20, 20);
         }},
        {"negative frame",
         [](ValueMap& m) {
             (*m["frames"].map())["c.png"] = SpriteFrameCache::frameEntry(-1, 2, 5, 5, 0, 0, 5, 5);
         }},
        {"frame not a dictionary", [](ValueMap& m) { (*m["frames"].map())["c.png"] = 3; }},
        {"frames not a dictionary", [](ValueMap& m) { m["frames"] = "x"; }},
    };
    int n = 0;
    for (const Case& c : cases) {
        ValueMap atlas = goodAtlas();
        c.spoil(atlas);
        std::string name = "bad" + std::to_string(n++) + ".plist";
        write(name, atlas);
        EXPECT_FALSE(SpriteFrameCache::instance().addFrameFile("res/" + name)) << c.what;
        // In the cases that add a bad c.png, a.png and b.png are still valid, so a size of 0 shows
        // that one bad entry rejects the whole file. It also means the next case starts from an
        // empty cache.
        EXPECT_EQ(SpriteFrameCache::instance().size(), 0u) << c.what;
    }
    EXPECT_FALSE(SpriteFrameCache::instance().addFrameFile("res/absent.plist"));
    Sprite* gap = Sprite::create("res/absent.png");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->getMissingName(), "res/absent.png");
    // Giving the sprite a real frame, here the whole of t.png, must clear the missing name.
    gap->setFrame(SpriteFrame::fromTexture(TextureCache::instance().addImage("res/t.png")));
    EXPECT_EQ(gap->getMissingName(), "");
}

}  // namespace
