// A headless shot of a small scene against a picture computed from the same geometry:
// colour layers, a rotated and scaled tinted sprite, and opacity shared with a child.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Channels run from 0 to 255 but are kept as floats, so that blending does not round.
struct Rgb {
    float r, g, b;
};

// Alpha runs from 0 to 1: at 0 the colour below stays, at 1 the upper one replaces it. White at
// 128/255 over a red channel of 20 gives 20 + 235 * 0.502, about 138.
Rgb blend(Rgb under, Rgb over, float alpha) {
    return {under.r + (over.r - under.r) * alpha, under.g + (over.g - under.g) * alpha,
            under.b + (over.b - under.b) * alpha};
}

// A container that shows only what falls inside its own content box, as a scrolling view does.
class ClipBox : public Node {
  public:
    static ClipBox* create(const Size& size) {
        auto* box = new ClipBox();
        box->init();
        box->setContentSize(size);
        box->autorelease();
        return box;
    }
    void visit(Renderer& renderer, const AffineTransform& parentToView, uint8_t opacity,
               const ColorRGB& color) override {
        AffineTransform toView = parentToView * localToParent();
        // Two opposite corners describe the box as long as the transform keeps it upright. Design
        // y goes up and surface y goes down, so either corner may be the upper one; the minimum
        // and the absolute difference below settle that.
        Vec2 a = toView.apply(Vec2(0, 0));
        Vec2 b = toView.apply(Vec2(getContentSize().width, getContentSize().height));
        SDL_Rect clip{static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                      static_cast<int>(std::fabs(b.x - a.x)),
                      static_cast<int>(std::fabs(b.y - a.y))};
        renderer.pushClipRect(clip);
        // The parent's transform is passed on, not toView, because the base method takes the same
        // argument as this one; toView would apply the node's own placement twice. The pop must
        // follow, or the clip would also cut nodes drawn later.
        Node::visit(renderer, parentToView, opacity, color);
        renderer.popClipRect();
    }
};

class ShotTest : public EngineFixture {
  protected:
    // The same size as the design size the tests set, so one design unit is one pixel and the
    // expected picture needs no scaling.
    Size frameSize() const override { return Size(90, 160); }
};

TEST_F(ShotTest, SoftwareShotMatchesTheGeometryWithinATolerance) {
    Director::getInstance()->getRenderView()->setDesignSize(90, 160, ResolutionPolicy::FixedWidth);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(ColorRGBA(20, 40, 60, 255)));
    auto* red = ColorLayer::create(ColorRGBA(255, 0, 0, 255), 30, 20);
    red->setPosition(10, 10);
    scene->addChild(red);
    auto* veil = ColorLayer::create(ColorRGBA(255, 255, 255, 128), 30, 30);
    veil->setPosition(50, 10);
    scene->addChild(veil);

    // A tint multiplies the image's colour, so a white image comes out in exactly the tint, here
    // pure green.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    auto* diamond = Sprite::fromTexture(Texture::fromSurface(white));
    diamond->setPosition(45, 100);
    diamond->setRotation(45);
    diamond->setScale(2);
    diamond->setColor(ColorRGB(0, 255, 0));
    scene->addChild(diamond);

    Node* faded = Node::create();
    faded->setPosition(20, 140);
    // The opacity is set on the parent, while the blue child is itself opaque. The child must
    // therefore appear at 128/255, as the expected picture has it.
    faded->setOpacity(128);
    auto* blue = ColorLayer::create(ColorRGBA(0, 0, 255, 255), 20, 10);
    faded->addChild(blue);
    scene->addChild(faded);
    run(scene);

    SDL_Surface* shot = Director::getInstance()->renderToSurface();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 90);
    ASSERT_EQ(shot->h, 160);

    int bad = 0;
    double total = 0;
    const float half = 16.0f;  // the diamond's half side after scaling (8 x 2)
    const float cs = std::cos(3.14159265f / 4);
    for (int py = 0; py < 160; ++py)
        for (int px = 0; px < 90; ++px) {
            // Each pixel is judged at its centre, and y is flipped because row 0 is the top of the
            // surface: py 0 becomes y 159.5.
            float x = px + 0.5f, y = 160 - (py + 0.5f);
            // The shapes are tested in the order they are drawn, so a later one covers or blends
            // with what is already there.
            Rgb want{20, 40, 60};
            if (x >= 10 && x < 40 && y >= 10 && y < 30) want = {255, 0, 0};
            if (x >= 50 && x < 80 && y >= 10 && y < 40)
                want = blend(want, {255, 255, 255}, 128 / 255.f);
            // Undo the sprite's clockwise turn about its centre.
            float dx = x - 45, dy = y - 100;
            // Sine and cosine are equal at 45 degrees, so one constant does for both. An offset of
            // (20, 0) turns into (14.1, 14.1), inside the half side of 16; (12, 12) turns into (0,
            // 17), outside.
            float lx = dx * cs - dy * cs, ly = dx * cs + dy * cs;
            if (std::fabs(lx) < half && std::fabs(ly) < half) want = {0, 255, 0};
            if (x >= 20 && x < 40 && y >= 140 && y < 150)
                want = blend(want, {0, 0, 255}, 128 / 255.f);

            Uint8 r, g, b, a;
            // The pitch is in bytes and a row may be padded, so the row step is pitch / 4 pixels
            // and not the width.
            Uint32 pixel = static_cast<Uint32*>(shot->pixels)[py * (shot->pitch / 4) + px];
            SDL_GetRGBA(pixel, shot->format, &r, &g, &b, &a);
            float diff =
                std::max({std::fabs(r - want.r), std::fabs(g - want.g), std::fabs(b - want.b)});
            total += diff;
            // A pixel counts by its worst channel. Fewer than 432 of the 14400 may be off, which
            // leaves room for edges; the mean catches a small error spread over the whole picture.
            if (diff > 48) ++bad;
        }
    SDL_FreeSurface(shot);
    // The software renderer samples nearest-neighbour, so edges may fall either way.
    EXPECT_LT(bad, 90 * 160 * 3 / 100) << "pixels off by more than 48";
    EXPECT_LT(total / (90 * 160), 6.0) << "mean difference";
}

TEST_F(ShotTest, ATrimmedFrameIsDrawnWhereItSitsInTheUntrimmedPicture) {
    Director::getInstance()->getRenderView()->setDesignSize(90, 160, ResolutionPolicy::FixedWidth);
    // An 8 x 4 red block at (2, 2) of the image; in its 12 x 10 picture it sits 1 from the
    // left and 1 from the top.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    // The rest of the image is transparent, so reading the wrong part of it shows up as missing
    // red.
    SDL_FillRect(image, nullptr, 0);
    SDL_Rect block{2, 2, 8, 4};
    SDL_FillRect(image, &block, SDL_MapRGBA(image->format, 255, 0, 0, 255));
    // x, y, w and h place the block in the image, ox and oy are its offset from the left and top
    // of the untrimmed picture, and sw and sh are that picture's size.
    ValueMap f;
    f["x"] = 2;
    f["y"] = 2;
    f["w"] = 8;
    f["h"] = 4;
    f["ox"] = 1;
    f["oy"] = 1;
    f["sw"] = 12;
    f["sh"] = 10;
    ValueMap frames;
    frames["block.png"] = f;
    ValueMap atlas;
    atlas["format"] = 1;
    atlas["frames"] = frames;
    ASSERT_TRUE(SpriteFrameCache::instance().addFramesFromMap(atlas, Texture::fromSurface(image),
                                                              "test/block.plist"));

    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(ColorRGBA(0, 0, 0, 255)));
    for (bool flipped : {false, true}) {
        Sprite* sprite = Sprite::fromFrameName("block.png");
        ASSERT_NE(sprite, nullptr);
        // The node is as large as the untrimmed picture, 12 x 10, not as the 8 x 4 block, so
        // layout does not depend on trimming.
        EXPECT_EQ(sprite->getContentSize(), Size(12, 10));
        // With the anchor in the corner the position is the box's lower left. The block has 1 free
        // on its left and 12 - 1 - 8 = 3 on its right; flipping swaps them, so it starts at 50 + 3
        // = 53.
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(flipped ? 50 : 20, 20);
        sprite->setFlippedX(flipped);
        scene->addChild(sprite);
    }
    run(scene);
    SDL_Surface* shot = Director::getInstance()->renderToSurface();
    ASSERT_NE(shot, nullptr);
    auto red = [shot](float x, float y) {  // design point, y up
        int px = static_cast<int>(x), py = 160 - 1 - static_cast<int>(y);
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(shot->pixels)[py * (shot->pitch / 4) + px], shot->format,
                    &r, &g, &b, &a);
        return r > 200 && g < 50;
    };
    // Unflipped: the block covers x 21..29, y 25..29 (the picture's top is at y 30).
    EXPECT_TRUE(red(21.5f, 25.5f));
    EXPECT_TRUE(red(28.5f, 28.5f));
    // These four probes lie half a pixel outside the left, bottom, top and right edges, so a shift
    // by one pixel in any direction fails.
    EXPECT_FALSE(red(20.5f, 27.5f));
    EXPECT_FALSE(red(25.5f, 24.5f));
    EXPECT_FALSE(red(25.5f, 29.5f));
    EXPECT_FALSE(red(29.5f, 27.5f));
    // Flipped: mirrored inside the 12-wide box, so x 53..61.
    EXPECT_TRUE(red(53.5f, 27.5f));
    EXPECT_TRUE(red(60.5f, 27.5f));
    EXPECT_FALSE(red(52.5f, 27.5f));
    EXPECT_FALSE(red(61.5f, 27.5f));
    SDL_FreeSurface(shot);
}

TEST_F(ShotTest, AContainerCanClipItsSubtreeAndNestedClipsIntersect) {
    Director::getInstance()->getRenderView()->setDesignSize(90, 160, ResolutionPolicy::FixedWidth);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(ColorRGBA(0, 0, 0, 255)));
    // The outer box covers 10..30 both ways. The inner one starts at 10 + 15 = 25 and would reach
    // 55, so only 25..30 is left. If the nested clip replaced the outer one, red would show at
    // (31, 27).
    ClipBox* outer = ClipBox::create(Size(20, 20));
    outer->setPosition(10, 10);
    outer->addChild(ColorLayer::create(ColorRGBA(0, 255, 0, 255), 40, 40));
    ClipBox* inner = ClipBox::create(Size(30, 30));
    inner->setPosition(15, 15);  // reaches past the outer box: only 5 x 5 of it shows
    inner->addChild(ColorLayer::create(ColorRGBA(255, 0, 0, 255), 30, 30));
    outer->addChild(inner);
    scene->addChild(outer);
    auto* after = ColorLayer::create(ColorRGBA(0, 0, 255, 255), 10, 10);
    after->setPosition(60, 60);  // drawn after the clip ended: not clipped
    scene->addChild(after);
    run(scene);
    SDL_Surface* shot = Director::getInstance()->renderToSurface();
    ASSERT_NE(shot, nullptr);
    auto at = [shot](int x, int y) {  // design point, y up
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(shot->pixels)[(159 - y) * (shot->pitch / 4) + x],
                    shot->format, &r, &g, &b, &a);
        // One letter per channel, or a dot when it is dark: pure green reads ".g." and black
        // "...".
        return (r > 128 ? 'r' : '.') + std::string(g > 128 ? "g" : ".") + (b > 128 ? "b" : ".");
    };
    EXPECT_EQ(at(12, 12), ".g.");
    EXPECT_EQ(at(31, 20), "...");  // the green layer goes on to 50, the clip stops at 30
    EXPECT_EQ(at(20, 31), "...");
    EXPECT_EQ(at(27, 27), "r..");
    EXPECT_EQ(at(31, 27), "...");
    EXPECT_EQ(at(65, 65), "..b");
    SDL_FreeSurface(shot);
}

}  // namespace
