// The game screen itself on a headless engine: a rewarded advertisement's result that came
// while the screen was away is collected when it comes on the stage (registering tells it at
// once), and one that comes while it shows is collected at once; other results and other
// tags are left alone.
#include "match/GameLayer.h"

#include <gtest/gtest.h>

#include "engine/actions/AnimationCache.h"
#include "kit/ZonAdManager.h"
#include "kit/ZonAnimationManager.h"
#include "tests/match/BoardFixture.h"

namespace {

class GameLayerTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ZonAdManager::releaseInstance();
    }
    void TearDown() override {
        // The screen leaves the stage (and its registries) before the singletons go.
        if (scene) scene->removeAllChildren();
        frames(1);
        ZonAdManager::releaseInstance();
        // The waiting strip's sandglass is cached for the next screen.
        ZonAnimationManager::releaseInstance();
        engine::AnimationCache::instance().removeAllAnimations();
        BoardFixture::TearDown();
    }
    // A game screen on a new running scene, as the game scene holds it.
    GameLayer* openScreen() {
        runNewScene();
        GameLayer* layer = GameLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer) scene->addChild(layer);
        frames(1);
        return layer;
    }
};

TEST_F(GameLayerTest, ARewardThatArrivedMeanwhileIsCollectedWhenTheScreenComesOnStage) {
    struct Case {
        int tag;
        bool earned;
        int added;   // undo points the screen adds
        int result;  // the reward result left behind
    };
    const Case cases[] = {
        {GameLayer::kUndoRewardTag, true, 3, 0},
        {GameLayer::kUndoRewardTag, false, 0, -1},
        {7, true, 0, 1},  // asked for by something else
    };
    settings(1, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tag) + (c.earned ? " earned" : " not earned"));
        const int points = GameData::getInstance()->getUndoPoint() + c.added;
        ZonAdManager::releaseInstance();
        ZonAdManager* ads = ZonAdManager::getInstance();
        ads->setRewardTag(c.tag);
        ads->rewardHandle(c.earned);
        GameLayer* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(GameData::getInstance()->getUndoPoint(), points);
        EXPECT_EQ(ads->getRewardResult(), c.result);
        EXPECT_EQ(screen->getBadgeLabel()->getString(), std::to_string(points));
        // Collected once: telling the screen again adds nothing.
        ads->dataChanged();
        EXPECT_EQ(GameData::getInstance()->getUndoPoint(), points);
    }
    // While the screen shows, a reward is collected the moment it arrives.
    GameLayer* screen = openScreen();
    ZonAdManager* ads = ZonAdManager::getInstance();
    ads->setRewardTag(GameLayer::kUndoRewardTag);
    const int before = GameData::getInstance()->getUndoPoint();
    ads->rewardHandle(true);
    EXPECT_EQ(GameData::getInstance()->getUndoPoint(), before + 3);
    EXPECT_EQ(ads->getRewardResult(), 0);
    EXPECT_EQ(screen->getBadgeLabel()->getString(), std::to_string(before + 3));
    // Off the stage it hears nothing: the next reward waits for it.
    screen->removeFromParent();
    frames(1);
    ads->rewardHandle(true);
    EXPECT_EQ(GameData::getInstance()->getUndoPoint(), before + 3);
    EXPECT_EQ(ads->getRewardResult(), 1);
}

}  // namespace
