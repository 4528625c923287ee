// Frame animations: which frame shows on which virtual frame, loops, giving the earlier
// frame back, and the cache by name.
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/AnimationCache.h"
#include "engine/actions/CallFunction.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

// These tests run animations on sprites and compare the name of the frame shown with the one
// expected after a counted number of 1/60 s steps. Four named frames are registered before the
// sprite is made, since it looks up its still picture by name; the animations take theirs from the
// same cache. One test also reads the director's redraw count and the action manager's wish for
// frames, to tell an animation that merely advances from one that makes the screen draw.
class AnimateTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* name : {"still.png", "f0.png", "f1.png", "f2.png"}) makeFrame(name, 8, 8);
        sprite = Sprite::fromFrameName("still.png");
        scene->addChild(sprite);
    }

    Animation* threeFrames(float delay, unsigned loops) {
        SpriteFrameCache& cache = SpriteFrameCache::instance();
        return Animation::fromFrames({cache.getFrameNamed("f0.png"), cache.getFrameNamed("f1.png"),
                                      cache.getFrameNamed("f2.png")},
                                     delay, loops);
    }

    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, EachFrameShowsFromItsStartTimeOnTheVirtualClock) {
    // 0.1 s per frame is six frames of 1/60 s; two loops of three frames end at 0.6 s.
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore);
        // The pass before this one ends on f2.png, so the still picture has to be put back for the
        // restoring pass to have something to return to.
        sprite->setFrame("still.png");
        Animation* animation = threeFrames(0.1f, 2);
        animation->setRestoreOriginalFrame(restore);
        Animate* animate = Animate::create(animation);
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
        sprite->runAction(animate);
        for (int n = 1; n <= 40; ++n) {
            frame();
            std::string expected;
            if (n < 36) {
                // Whole division gives the number of frame changes so far, and the remainder folds
                // the second loop onto the first: n = 5 gives f0, 6 gives f1, 17 gives f2, 18
                // gives f0 again and 35 gives f2.
                expected = "f" + std::to_string((n / 6) % 3) + ".png";
            } else {
                expected = restore ? "still.png" : "f2.png";
            }
            ASSERT_EQ(sprite->describedFrame(), expected) << "frame " << n;
        }
        EXPECT_EQ(sprite->getActionCount(), 0u);
    }
}

TEST_F(AnimateTest, AnAnimationUnderAHiddenNodeLetsAStillScreenRest) {
    // A waiting panel hidden between two AI turns keeps its sandglass turning: frame changes
    // no one can see must not redraw the screen ten times a second.
    Node* panel = Node::create();
    Node* strip = Node::create();
    Sprite* glass = Sprite::fromFrameName("still.png");
    scene->addChild(panel);
    panel->addChild(strip);
    strip->addChild(glass);
    glass->runAction(RepeatForever::create(Animate::create(threeFrames(0.1f, 1))));
    Director* director = Director::getInstance();
    // The node hidden is the sprite's grandparent, its parent, then the sprite itself, so
    // visibility has to be judged along the whole chain of parents. Each pass ends with the node
    // shown again.
    Node* const hidden[] = {panel, strip, glass};
    for (Node* node : hidden) {
        SCOPED_TRACE(node == glass ? "the sprite" : node == strip ? "its parent" : "the panel");
        node->setVisible(false);
        // Hiding a node changes the picture too; this frame takes up that redraw before the count
        // is read.
        frame();
        uint64_t before = director->getRedrawFrames();
        std::string frameBefore = glass->describedFrame();
        // 60 frames bring ten changes, and ten steps through a round of three end one picture
        // further on. A multiple of three would show the same picture again and prove nothing.
        frames(60);
        EXPECT_NE(glass->describedFrame(), frameBefore) << "the animation goes on while hidden";
        EXPECT_EQ(director->getRedrawFrames(), before) << "a hidden animation asked for redraws";
        EXPECT_FALSE(director->getActionManager()->needsFrames())
            << "a resting window would wake for a hidden animation";
        node->setVisible(true);
        frame();
        EXPECT_EQ(director->getRedrawFrames(), before + 1) << "showing it asks for one";
        EXPECT_TRUE(director->getActionManager()->needsFrames());
        frames(60);
        // Ten changes fall into these 60 frames; nine are demanded, leaving one for rounding at
        // the edges.
        EXPECT_GE(director->getRedrawFrames(), before + 1 + 9) << "shown, every frame change draws";
    }
    // A hidden node's callback after a delay is no look: a resting window keeps its pace.
    panel->setVisible(false);
    glass->stopAllActions();
    // With the animation gone nothing asks for frames, so the true result below can come only from
    // the delayed call.
    EXPECT_FALSE(director->getActionManager()->needsFrames());
    bool called = false;
    strip->runAction(
        Sequence::create(Delay::create(0.5f), CallFunction::create([&] { called = true; })));
    // The call may do more than change looks, so its delay has to be counted down even under a
    // hidden panel.
    EXPECT_TRUE(director->getActionManager()->needsFrames());
    frames(31);
    EXPECT_TRUE(called);
}

TEST_F(AnimateTest, StoppingEarlyGivesTheFrameBackOnlyWhenAsked) {
    for (bool restore : {false, true}) {
        sprite->setFrame("still.png");
        Animation* animation = threeFrames(0.25f, 1);
        animation->setRestoreOriginalFrame(restore);
        sprite->runAction(Animate::create(animation));
        frames(20);  // 0.333 s: the second frame
        EXPECT_EQ(sprite->describedFrame(), "f1.png");
        sprite->stopAllActions();
        // Stopping must itself put the old picture back, as no frame runs between the stop and
        // this check.
        EXPECT_EQ(sprite->describedFrame(), restore ? "still.png" : "f1.png");
    }
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, AnimationsFromImageFilesAndTheCache) {
    // Image files, through the texture cache (which knows these two by name already).
    for (const char* name : {"pics/sandglass_0.png", "pics/sandglass_1.png"}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        TextureCache::instance().addTexture(Texture::fromSurface(s), name);
    }
    Animation* fromFiles = Animation::create();
    EXPECT_TRUE(fromFiles->addFrameFromImage("pics/sandglass_0.png"));
    // An image that cannot be found is refused and adds no empty frame, which is why the count
    // below is 2.
    EXPECT_FALSE(fromFiles->addFrameFromImage("pics/sandglass_9.png"));
    EXPECT_TRUE(fromFiles->addFrameFromImage("pics/sandglass_1.png"));
    fromFiles->setFrameDelay(0.5f);
    ASSERT_EQ(fromFiles->getFrameCount(), 2u);
    sprite->runAction(Animate::create(fromFiles));
    // 30 frames are 0.5 s, exactly the first picture's delay, so the second has just come up.
    frames(30);
    EXPECT_EQ(sprite->describedFrame(), "pics/sandglass_1.png");

    AnimationCache& cache = AnimationCache::instance();
    Animation* first = threeFrames(0.1f, 1);
    cache.addAnimation(first, "sandglass");
    frame();  // the factory's reference is gone; the cache keeps it
    EXPECT_EQ(cache.getAnimation("sandglass"), first);
    // A count of 1 shows that the cache's reference is the only one left, so replacing or removing
    // the entry lets go of the animation.
    EXPECT_EQ(first->getReferenceCount(), 1);
    EXPECT_EQ(cache.getAnimation("hourglass"), nullptr);

    Animation* second = threeFrames(0.2f, 1);
    // The same name replaces the entry instead of adding one. That drops the last reference to the
    // first animation, whose pointer must not be used from here on.
    cache.addAnimation(second, "sandglass");
    EXPECT_EQ(cache.getAnimation("sandglass"), second);
    EXPECT_EQ(cache.size(), 1u);
    cache.removeAnimation("sandglass");
    EXPECT_EQ(cache.getAnimation("sandglass"), nullptr);
}

}  // namespace
}  // namespace engine
