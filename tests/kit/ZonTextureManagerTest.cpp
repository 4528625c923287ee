// The atlas registry: shared atlases load once and unload with their last holder; missing
// atlases and frames are logged and draw nothing. Also numbered frame animations and the
// scene router.
#include "kit/ZonTextureManager.h"

#include "engine/actions/AnimationCache.h"
#include "kit/ZonAnimationManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "kit/ZonSceneRouter.h"
#include "kit/ZonSpriteUtils.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/io/LogCapture.h"
#include "tests/engine/io/TempDir.h"
#include "tests/kit/TinyAtlas.h"

using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {

// Writes small atlases into a scratch directory that serves as the only search path, so
// "res/pair.plist" and its image resolve there. The registry under test counts holders, while the
// engine's frame and texture caches show whether the files are really loaded.
class ZonTextureManagerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(writeTinyAtlas(dir.path(), "pair", {"one.png", "two.png"}));
        ASSERT_TRUE(writeTinyAtlas(dir.path(), "single", {"x.png"}));
        // Saved before being replaced, because the search paths are shared by the whole process.
        _oldPaths = engine::FileUtils::instance().searchPaths();
        engine::FileUtils::instance().setSearchPaths({dir.path()});
    }
    void TearDown() override {
        // The registry and the animations are let go while the engine still stands; the base
        // TearDown comes last.
        ZonTextureManager::releaseInstance();
        engine::AnimationCache::instance().removeAllAnimations();
        // A registered maker may capture a local of the test by reference, as the router test's
        // does, so it must not outlive the test.
        ZonSceneRouter::setMenuSceneMaker(nullptr);
        ZonSceneRouter::setGameSceneMaker(nullptr);
        engine::FileUtils::instance().setSearchPaths(_oldPaths);
        EngineFixture::TearDown();
    }
    // "one.png" is in the "pair" atlas alone, so finding it means that this atlas is loaded.
    static bool framesLoaded() { return SpriteFrameCache::instance().getFrameNamed("one.png"); }
    static int count(const std::string& key) {
        const ZonTexture* texture = ZonTextureManager::getInstance()->find(key);
        return texture ? texture->getRefCount() : -1;  // -1: not registered
    }

    TempDir dir;

  private:
    std::vector<std::string> _oldPaths;
};

TEST_F(ZonTextureManagerTest, ASharedAtlasUnloadsWithItsLastHolder) {
    ZonTextureManager* textures = ZonTextureManager::getInstance();
    textures->addTextureByPlistFile("res/pair.plist", "res/pair.png");
    // The second request raises the count to 2, so it takes two removals to unload the atlas.
    textures->addTextureByPlistFile("res/pair.plist", "res/pair.png");
    EXPECT_EQ(count("res/pair.plist"), 2);
    EXPECT_TRUE(framesLoaded());

    textures->removeTextureByPlistFile("res/pair.plist", "res/pair.png");
    EXPECT_EQ(count("res/pair.plist"), 1);
    EXPECT_TRUE(framesLoaded());

    // The plist path alone is the key: the atlas goes even though the image name is wrong.
    textures->removeTextureByPlistFile("res/pair.plist", "ignored");
    EXPECT_EQ(count("res/pair.plist"), -1);
    EXPECT_FALSE(framesLoaded());
    // The last removal drops the texture as well as the frames.
    EXPECT_EQ(TextureCache::instance().getTextureNamed("res/pair.png"), nullptr);

    // Back again after a full removal: loaded anew, one holder.
    textures->addTextureByPlistFile("res/pair.plist", "res/pair.png");
    EXPECT_EQ(count("res/pair.plist"), 1);
    EXPECT_TRUE(framesLoaded());
    // With one holder left, removal by key unloads just as removal by plist does.
    textures->removeTextureByKey("res/pair.plist");
    EXPECT_FALSE(framesLoaded());
}

TEST_F(ZonTextureManagerTest, SingleImagesAreCountedTooAndUnknownKeysChangeNothing) {
    ZonTextureManager* textures = ZonTextureManager::getInstance();
    textures->addTextureByImgFile("res/single.png");
    textures->addTextureByImgFile("res/single.png");
    // Gives the wrong-key removal below an atlas that it could damage.
    textures->addTextureByPlistFile("res/pair.plist", "res/pair.png");
    EXPECT_EQ(count("res/single.png"), 2);
    EXPECT_NE(TextureCache::instance().getTextureNamed("res/single.png"), nullptr);

    textures->removeTextureByImgFile("res/never.png");
    textures->removeTextureByKey("res/pair.png");  // the image of an atlas is not its key
    EXPECT_EQ(count("res/single.png"), 2);
    EXPECT_EQ(count("res/pair.plist"), 1);

    textures->removeTextureByImgFile("res/single.png");
    // One holder remains, so the texture must still be there.
    EXPECT_NE(TextureCache::instance().getTextureNamed("res/single.png"), nullptr);
    textures->removeTextureByImgFile("res/single.png");
    EXPECT_EQ(TextureCache::instance().getTextureNamed("res/single.png"), nullptr);
    EXPECT_EQ(count("res/single.png"), -1);

    // Nothing to load at all: registered with no holder, and the next removal forgets it.
    textures->addTextureByImgFile("");
    EXPECT_EQ(count(""), 0);
    // The count is already 0 here; the entry is dropped rather than counted below zero.
    textures->removeTextureByImgFile("");
    EXPECT_EQ(count(""), -1);
}

TEST_F(ZonTextureManagerTest, MissingAtlasesAndFramesAreLoggedOnceAndDrawNothing) {
    LogCapture log;
    ZonTextureManager::getInstance()->addTextureByPlistFile("res/none.plist", "res/none.png");
    // The plist and the image are both missing, yet there is one line, not two.
    EXPECT_EQ(log.lines.size(), 1u);
    // A failed load still counts its holder, so callers can pair every add with a removal whether
    // or not the files existed.
    EXPECT_EQ(count("res/none.plist"), 1);

    log.lines.clear();
    engine::Sprite* sprite = ZonSpriteUtils::createFrameSprite("nowhere.png");
    // The caller gets a sprite without a frame, not null, and can use it unchecked.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(sprite->getFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 0);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(sprite);
    // Runs and draws the scene to show that a sprite without a frame gets through rendering.
    run(scene);
    EXPECT_TRUE(engine::Director::getInstance()->saveScreenshot(dir.file("shot.png")));
    ZonTextureManager::getInstance()->removeTextureByKey("res/none.plist");
}

TEST_F(ZonTextureManagerTest, NumberedAnimationsAreBuiltOnceFromTheLoadedFrames) {
    ASSERT_TRUE(writeTinyAtlas(dir.path(), "sand",
                               {"sandglass_0.png", "sandglass_1.png", "sandglass_2.png"}));
    ZonTextureManager::getInstance()->addTextureByPlistFile("res/sand.plist", "res/sand.png");
    ZonAnimationManager* animations = ZonAnimationManager::getInstance();
    // The number and extension are cut from the first frame's name, leaving "sandglass" as the
    // cache key; the frames are then sandglass_0.png to sandglass_2.png.
    engine::Animation* first = animations->getAnimationByFirstFrameName("sandglass_0.png", 3, 0.1f);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getFrameCount(), 3u);
    EXPECT_EQ(first->getFrames()[2]->getName(), "sandglass_2.png");
    EXPECT_FLOAT_EQ(first->getFrameDelay(), 0.1f);
    EXPECT_EQ(first->getLoops(), 1u);
    // Asked again with other numbers: the first one, unchanged.
    EXPECT_EQ(animations->getAnimationByName("sandglass", 2, 0.5f), first);
    EXPECT_EQ(first->getFrameCount(), 3u);

    LogCapture log;
    // No such frames are loaded. The result is an empty animation, not null, and two missing
    // frames give a single log line.
    engine::Animation* partial = animations->getAnimationByName("sandglass_x", 2, 0.1f);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->getFrameCount(), 0u);
    EXPECT_EQ(log.lines.size(), 1u);
    // An incomplete animation stays out of the cache; otherwise later calls would keep getting the
    // empty one.
    EXPECT_EQ(engine::AnimationCache::instance().getAnimation("sandglass_x"), nullptr);
}

TEST_F(ZonTextureManagerTest, PictureAnimationsComeFromImageFilesAndAreNotKept) {
    // Only the images matter here: "res/pic" with a count of 2 means res/pic_0.png and
    // res/pic_1.png, and their plists are never loaded.
    ASSERT_TRUE(writeTinyAtlas(dir.path(), "pic_0", {"p.png"}));
    ASSERT_TRUE(writeTinyAtlas(dir.path(), "pic_1", {"p.png"}));
    engine::Animation* animation =
        ZonAnimationManager::getInstance()->getAnimationByNameFromPic("res/pic", 2, 0.5f);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrameCount(), 2u);
    EXPECT_FLOAT_EQ(animation->getFrameDelay(), 0.5f);
    EXPECT_FALSE(animation->getRestoreOriginalFrame());
    // The cache is empty, so each call builds a new animation.
    EXPECT_EQ(engine::AnimationCache::instance().size(), 0u);
}

TEST_F(ZonTextureManagerTest, TheSceneRouterRunsWhatTheShellRegistered) {
    LogCapture log;
    EXPECT_FALSE(ZonSceneRouter::openMenuScene());
    EXPECT_EQ(log.lines.size(), 1u);

    // A maker that returns null counts as a failure, just like having no maker.
    ZonSceneRouter::setGameSceneMaker([] { return static_cast<engine::Scene*>(nullptr); });
    EXPECT_FALSE(ZonSceneRouter::openGameScene());
    // The log is not cleared in between, so 2 means one line per failed opening.
    EXPECT_EQ(log.lines.size(), 2u);

    engine::Scene* made = nullptr;
    // Keeps the latest scene in "made", so the test can tell which one the director runs.
    ZonSceneRouter::setMenuSceneMaker([&made] { return made = engine::Scene::create(); });
    EXPECT_TRUE(ZonSceneRouter::openMenuScene());
    // The change of scene takes effect with the next frame, so one has to run before the check.
    frames(1);
    EXPECT_EQ(engine::Director::getInstance()->getCurrentScene(), made);
    // "made" is overwritten by the next opening, so the first scene's address is kept for
    // comparison.
    engine::Scene* first = made;
    EXPECT_TRUE(ZonSceneRouter::openMenuScene());
    frames(1);
    EXPECT_NE(engine::Director::getInstance()->getCurrentScene(), first);
    EXPECT_EQ(engine::Director::getInstance()->getCurrentScene(), made);
}

}  // namespace
