// Drawing only what changed: which changes name their boxes and which redraw everything, a
// frame drawn in part over the kept picture equal to the same scene drawn whole, and a kept
// picture that is new, lost or of another size drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/draw/KeptFrame.h"
#include "engine/draw/Label.h"
#include "engine/draw/RenderView.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

const char* const kLatinFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// A kind of node that draws but does not say where (it paints beyond its box).
class Scribble : public Node {
  public:
    static Scribble* create() {
        auto* n = new Scribble();
        n->init();
        n->setContentSize(Size(10, 10));
        n->autorelease();
        return n;
    }
    void draw(Renderer& renderer, const AffineTransform& toView, uint8_t opacity,
              const ColorRGB& color) override {
        renderer.drawQuad(nullptr, toView, Rect(-40, -40, 90, 90), 0, 0, 0, 0, color, opacity);
    }
};

// Counts the frames' draws of it (a text makes its sharper picture on its second look).
class Tally : public Node {
  public:
    static Tally* create() {
        auto* n = new Tally();
        n->init();
        n->autorelease();
        return n;
    }
    void draw(Renderer&, const AffineTransform&, uint8_t, const ColorRGB&) override { ++draws; }
    int draws = 0;

  protected:
    bool drawsOnlyInItsRect() const override { return true; }
};

// True when inner lies within outer.
bool within(const Rect& inner, const Rect& outer) {
    const float e = 1e-3f;
    return inner.getMinX() >= outer.getMinX() - e && inner.getMaxX() <= outer.getMaxX() + e &&
           inner.getMinY() >= outer.getMinY() - e && inner.getMaxY() <= outer.getMaxY() + e;
}

// The game screen in small: a backdrop, a picture with a gradient under a character-map
// clock (every stale pixel would show), a caption, and a sprite holding a child, in a
// 450 x 800 view of the 750-wide design (0.6 pixels a unit, so boxes fall between pixels).
class PartialRedrawTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        RenderView* view = RenderView::createHeadless(Size(450, 800));
        view->setDesignSize(750, 1334, ResolutionPolicy::FixedWidth);
        Director::getInstance()->setRenderView(view);

        SDL_Surface* glyphs =
            SDL_CreateRGBSurfaceWithFormat(0, 110, 20, 32, SDL_PIXELFORMAT_RGBA32);
        for (int i = 0; i < 11; ++i) {
            // Each cell a different shape: a bar whose height follows the digit.
            SDL_Rect cell{10 * i, 0, 10, 20};
            SDL_FillRect(glyphs, &cell, SDL_MapRGBA(glyphs->format, 0, 0, 0, 0));
            SDL_Rect bar{10 * i + 2, 18 - i, 6, 2 + i};
            SDL_FillRect(glyphs, &bar, SDL_MapRGBA(glyphs->format, 40, 230, 90, 255));
        }
        TextureCache::instance().addTexture(Texture::fromSurface(glyphs), "nums/test_clock.png");
        SDL_Surface* ramp = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 64; ++y) {
            SDL_Rect row{0, y, 64, 1};
            SDL_FillRect(ramp, &row, SDL_MapRGBA(ramp->format, 4 * y, 255 - 4 * y, 128, 255));
        }
        SpriteFrameCache::instance().addFrame(SpriteFrame::fromTexture(Texture::fromSurface(ramp)),
                                              "ramp.png");
        makeFrame("dot_small.png", 20, 20);
        makeFrame("dot_other.png", 20, 20);
        makeFrame("dot_large.png", 40, 30);

        scene->addChild(ColorLayer::create(ColorRGBA(30, 30, 60, 255)));
        bar = Sprite::fromFrameName("ramp.png");
        bar->setScale(4.3f, 1.7f);
        bar->setPosition(375, 1200);
        scene->addChild(bar);
        clock = Label::fromCharMap("nums/test_clock.png", 10, 20, '0');
        clock->setString("00:00");
        clock->setScale(2.1f);
        clock->setPosition(377.3f, 1201.7f);
        scene->addChild(clock);
        caption = Label::fromFontFile("Restart the game", kLatinFont, 40);
        caption->setPosition(375, 700);
        caption->setRotation(8);
        scene->addChild(caption);
        holder = Sprite::fromFrameName("dot_small.png");
        holder->setPosition(200, 300);
        holder->addChild(Sprite::fromFrameName("dot_small.png"));
        scene->addChild(holder);
        framed = Sprite::fromFrameName("dot_small.png");
        framed->setPosition(520, 300);
        framed->addChild(Scribble::create());
        scene->addChild(framed);
        frames(2);
        Node::takeVisualChanges();
    }

    Sprite* bar = nullptr;
    Label* clock = nullptr;
    Label* caption = nullptr;
    Sprite* holder = nullptr;
    Sprite* framed = nullptr;
};

TEST_F(PartialRedrawTest, AClockTickAsksForTheClocksBoxAloneAndOtherChangesForTheWholeScreen) {
    // A tick: the clock's boxes only, and the headless counts say "in part".
    Director* director = Director::getInstance();
    const Rect clockBox = clock->getDrawnBox();
    clock->setString("00:01");
    Node::VisualChanges tick = Node::takeVisualChanges();
    EXPECT_FALSE(tick.whole);
    ASSERT_FALSE(tick.boxes.empty());
    for (const Rect& box : tick.boxes) EXPECT_TRUE(within(box, clockBox)) << "beyond the clock";
    uint64_t redraws = director->getRedrawFrames(), full = director->getFullRedrawFrames();
    clock->setString("00:02");
    frames(1);
    EXPECT_EQ(director->getRedrawFrames(), redraws + 1);
    EXPECT_EQ(director->getFullRedrawFrames(), full) << "a tick drawn whole";

    struct Case {
        const char* what;
        std::function<void()> change;
        bool whole;
    };
    RefPtr<Sprite> putOn;
    const Case cases[] = {
        {"a caption's new, shorter text", [&] { caption->setString("Undo"); }, false},
        {"the clock's tint", [&] { clock->setTextColor(ColorRGBA(255, 0, 0, 255)); }, false},
        {"another frame of the same size on a sprite with a child",
         [&] { holder->setFrame(SpriteFrameCache::instance().getFrameNamed("dot_other.png")); },
         false},
        {"a childless picture moved", [&] { bar->setPosition(380, 1190); }, false},
        {"a childless picture scaled", [&] { bar->setScale(4.0f, 1.5f); }, false},
        {"a childless picture turned", [&] { bar->setRotation(4); }, false},
        {"a childless picture faded", [&] { bar->setOpacity(120); }, false},
        {"a childless picture tinted", [&] { bar->setColor(ColorRGB(200, 90, 90)); }, false},
        {"a picture holding a child scaled", [&] { holder->setScale(1.3f); }, false},
        {"a picture holding a child faded", [&] { holder->setOpacity(90); }, false},
        {"a picture holding a child drawn over its neighbours", [&] { holder->setZOrder(3); },
         false},
        {"a text moved", [&] { clock->setPosition(100, 100); }, false},
        {"a text turned", [&] { caption->setRotation(20); }, false},
        {"a picture holding a node that cannot say where it draws, moved",
         [&] { framed->setPosition(500, 320); }, true},
        {"a parent's colour (its children show it)", [&] { scene->setColor(ColorRGB(9, 9, 9)); },
         true},
        {"a childless picture hidden", [&] { bar->setVisible(false); }, false},
        {"a childless picture shown again", [&] { bar->setVisible(true); }, false},
        {"a picture holding a child hidden", [&] { holder->setVisible(false); }, false},
        {"a picture holding a child shown again", [&] { holder->setVisible(true); }, false},
        {"a node that cannot say where it draws, hidden", [&] { framed->setVisible(false); }, true},
        {"a child added under the others", [&] { scene->addChild(Node::create(), -1); }, true},
        {"a picture holding a child added under the others",
         [&] {
             putOn = Sprite::fromFrameName("dot_small.png");
             putOn->addChild(Sprite::fromFrameName("dot_large.png"));
             scene->addChild(putOn.get(), -1);
         },
         false},
        {"that picture taken off", [&] { putOn->removeFromParent(); }, false},
        {"a node that cannot say where it draws, added inside a picture",
         [&] { bar->addChild(Scribble::create()); }, true},
        {"and taken off", [&] { bar->removeAllChildren(); }, true},
        {"a new frame's size moves the child",
         [&] { holder->setFrame(SpriteFrameCache::instance().getFrameNamed("dot_large.png")); },
         true},
        {"nobody says what", [] { Node::markVisualChange(); }, true},
        {"the window resized",
         [&] {
             RenderView* view = director->getRenderView();
             view->setFrameSize(Size(500, 800));
             view->setDesignSize(750, 1334, ResolutionPolicy::FixedWidth);
             director->updateLayout();
         },
         true},
    };
    for (const Case& c : cases) {
        Node::takeVisualChanges();
        c.change();
        Node::VisualChanges changes = Node::takeVisualChanges();
        EXPECT_TRUE(changes.any()) << c.what;
        EXPECT_EQ(changes.whole, c.whole) << c.what;
    }
    // A picture holding a child that hangs over its edge: the boxes asked for cover the
    // child where it was and where it is now.
    Node::takeVisualChanges();
    holder->setScale(1);
    Node::takeVisualChanges();
    Node* child = holder->getChildren().front();
    const Rect childBefore = child->getDrawnBox();
    holder->setScale(2.5f);
    const Rect childNow = child->getDrawnBox();
    Node::VisualChanges scaled = Node::takeVisualChanges();
    ASSERT_FALSE(scaled.whole);
    auto covered = [&](const Rect& r) {
        return std::any_of(scaled.boxes.begin(), scaled.boxes.end(),
                           [&](const Rect& box) { return within(r, box); });
    };
    EXPECT_TRUE(covered(childBefore)) << "the child's old place";
    EXPECT_TRUE(covered(childNow)) << "the child's new place";

    // A node added over everything else is named, and nothing inside it asks for a box;
    // a second one in the same frame, or one added under it, draws the whole screen.
    Node::takeVisualChanges();
    Node* dialog = Node::create();
    Sprite* body = Sprite::fromFrameName("dot_large.png");
    dialog->addChild(body);
    scene->addChild(dialog, 5);
    body->setScale(0.1f);
    Node::VisualChanges added = Node::takeVisualChanges();
    EXPECT_FALSE(added.whole);
    EXPECT_TRUE(added.onTop == dialog);
    EXPECT_TRUE(added.boxes.empty()) << "a box inside the added dialog";
    scene->addChild(Node::create(), 6);
    scene->addChild(Node::create(), 7);
    EXPECT_TRUE(Node::takeVisualChanges().whole) << "two on top in one frame";
    scene->addChild(Node::create(), 7);
    EXPECT_TRUE(Node::takeVisualChanges().onTop) << "a tie on the top z: drawn last";
    scene->addChild(Node::create(), 6);
    EXPECT_TRUE(Node::takeVisualChanges().whole) << "added under the top";
    dialog->removeFromParent();
    Node::takeVisualChanges();

    // A new size on a sprite without children asks for its boxes alone.
    Sprite* lone = Sprite::fromFrameName("dot_small.png");
    scene->addChild(lone);
    holder->removeAllChildren();
    Node::takeVisualChanges();
    lone->setFrame(SpriteFrameCache::instance().getFrameNamed("dot_large.png"));
    Node::VisualChanges grown = Node::takeVisualChanges();
    EXPECT_FALSE(grown.whole) << "a lone sprite's new frame";
    EXPECT_EQ(grown.boxes.size(), 2u);
}

TEST_F(PartialRedrawTest, AFrameDrawnInPartEqualsTheSameSceneDrawnWhole) {
    Director* director = Director::getInstance();
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(window);
    ASSERT_NE(sdl, nullptr);
    // Pixels that differ by more than a few levels in a channel. The software renderer
    // rounds the source rows of a scaled picture cut by a clip a little differently from the
    // same picture drawn whole (a level or two); a stale pixel differs by far more.
    auto pixelsDiffering = [](SDL_Surface* a, SDL_Surface* b) {
        const int kTolerance = 4;
        int count = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                Uint8 pa[4], pb[4];
                SDL_GetRGBA(static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x], a->format,
                            &pa[0], &pa[1], &pa[2], &pa[3]);
                SDL_GetRGBA(static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x], b->format,
                            &pb[0], &pb[1], &pb[2], &pb[3]);
                for (int c = 0; c < 3; ++c)
                    if (std::abs(pa[c] - pb[c]) > kTolerance) {
                        ++count;
                        break;
                    }
            }
        return count;
    };
    {
        Renderer renderer(sdl);
        KeptFrame kept(sdl);
        // Draws every change until none is left (text shown at a new size is sharpened on
        // its second draw); counts the frames drawn in part.
        auto drawAll = [&]() {
            int partial = 0;
            for (int i = 0; i < 5; ++i) {
                Node::VisualChanges changes = Node::takeVisualChanges();
                if (!changes.any()) break;
                bool shown = false;
                if (director->drawChanges(renderer, &kept, changes, shown)) ++partial;
            }
            SDL_RenderFlush(sdl);
            return partial;
        };
        Node::markVisualChange();
        EXPECT_EQ(drawAll(), 1) << "the caption sharpened for its size, after the first frame";
        SDL_Surface* before = SDL_DuplicateSurface(window);

        clock->setString("10:59");
        caption->setString("Undo");
        // The picture under the clock shrinks and turns: where it was must be drawn again.
        bar->setScale(3.6f, 1.2f);
        bar->setRotation(5);
        EXPECT_GE(drawAll(), 1);
        SDL_Surface* inPart = SDL_DuplicateSurface(window);
        EXPECT_GT(pixelsDiffering(before, inPart), 0) << "nothing was drawn";
        // The same scene drawn whole over a picture that is lost: the same pixels.
        kept.forget();
        Node::markVisualChange();
        EXPECT_EQ(drawAll(), 0) << "drawn in part over a lost picture";
        EXPECT_EQ(pixelsDiffering(inPart, window), 0)
            << "the frame drawn in part differs from the scene drawn whole";
        // A picture holding a child that hangs over its edge grows, then a dialog comes in
        // over everything (a dimming and a body holding a picture) and its body grows, while
        // the clock ticks: each frame drawn in part equals the scene drawn whole.
        holder->setScale(2.5f);
        clock->setString("11:00");
        EXPECT_EQ(drawAll(), 1);
        Node* dialog = Node::create();
        dialog->addChild(ColorLayer::create(ColorRGBA(0, 0, 0, 180)));
        Sprite* body = Sprite::fromFrameName("ramp.png");
        body->setPosition(300, 500);
        Sprite* badge = Sprite::fromFrameName("dot_large.png");
        body->addChild(badge);
        Tally* tally = Tally::create();
        body->addChild(tally);
        dialog->addChild(body);
        scene->addChild(dialog, 10);
        body->setScale(0.4f);
        clock->setString("11:01");
        EXPECT_EQ(drawAll(), 1) << "the dialog's first frame";
        EXPECT_EQ(tally->draws, 1) << "the dialog drawn more than once in its first frame";
        body->setScale(1.7f);
        EXPECT_EQ(drawAll(), 1) << "the dialog's body growing";
        holder->setVisible(false);
        EXPECT_EQ(drawAll(), 1) << "a picture hidden under the dialog";
        // Shown again with a picture put on it, then the child that hangs over its edge
        // taken off.
        holder->setVisible(true);
        Sprite* sticker = Sprite::fromFrameName("dot_large.png");
        sticker->setPosition(30, 25);
        holder->addChild(sticker);
        EXPECT_EQ(drawAll(), 1) << "a picture added";
        sticker->setZOrder(-1);
        EXPECT_EQ(drawAll(), 1) << "a picture put under the one holding it";
        holder->removeChild(holder->getChildren().front());
        EXPECT_EQ(drawAll(), 1) << "a picture taken off";
        SDL_FreeSurface(inPart);
        inPart = SDL_DuplicateSurface(window);
        kept.forget();
        Node::markVisualChange();
        drawAll();
        EXPECT_EQ(pixelsDiffering(inPart, window), 0)
            << "a dialog drawn over the kept picture differs from the scene drawn whole";
        dialog->removeFromParent();
        drawAll();
        // An animation redrawn whole frame after frame goes straight to the output; the
        // picture kept from its first frame must not be drawn over in part afterwards.
        for (float x : {0.3f, 0.4f, 0.6f}) {
            caption->setAnchorPoint(Vec2(x, 0.5f));
            EXPECT_EQ(drawAll(), 0);
        }
        clock->setString("10:58");
        EXPECT_EQ(drawAll(), 0) << "a tick drawn in part over the animation's first frame";
        clock->setString("10:57");
        EXPECT_EQ(drawAll(), 1) << "the tick after it is drawn in part again";
        SDL_FreeSurface(inPart);
        inPart = SDL_DuplicateSurface(window);
        kept.forget();
        Node::markVisualChange();
        drawAll();
        EXPECT_EQ(pixelsDiffering(inPart, window), 0);
        // And over a picture let go with the renderer's textures.
        kept.drop();
        clock->setString("11:01");
        EXPECT_EQ(drawAll(), 0) << "drawn in part over a picture let go";
        SDL_FreeSurface(inPart);
        SDL_FreeSurface(before);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(window);
}

TEST_F(PartialRedrawTest, AKeptPictureOfAnotherSizeIsMadeAgainAndDrawnWhole) {
    SDL_Window* window = SDL_CreateWindow("kept", 0, 0, 90, 160, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        KeptFrame kept(sdl);
        EXPECT_FALSE(kept.begin()) << "a new picture holds no frame";
        kept.end();
        EXPECT_TRUE(kept.begin());
        kept.end();
        SDL_SetWindowSize(window, 120, 160);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        ASSERT_EQ(w, 120);
        EXPECT_FALSE(kept.begin()) << "a picture of the old size";
        int tw = 0, th = 0;
        SDL_QueryTexture(kept.texture(), nullptr, nullptr, &tw, &th);
        EXPECT_EQ(tw, 120);
        EXPECT_EQ(th, 160);
        kept.end();
        EXPECT_TRUE(kept.begin());
        kept.end();
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}

TEST(KeptFramePixels, BoxesBecomeWholePixelsWithOneToSpareWithinTheLimit) {
    AffineTransform toPixels;  // 0.6 pixels a unit, y down, 800 pixels high
    toPixels.a = 0.6f;
    toPixels.d = -0.6f;
    toPixels.ty = 800;
    const SDL_Rect screen{0, 0, 450, 800};
    SDL_Rect out{};
    // 100.5 .. 120.5 units across is 60.3 .. 72.3 pixels: 59 .. 74 with the spare pixel.
    ASSERT_TRUE(KeptFrame::pixelsOf({Rect(100.5f, 10, 20, 10)}, toPixels, screen, out));
    EXPECT_EQ(out.x, 59);
    EXPECT_EQ(out.x + out.w, 74);
    EXPECT_EQ(out.y, 800 - 12 - 1);
    EXPECT_EQ(out.y + out.h, 800 - 6 + 1);
    // The union of two boxes, cut to the screen.
    ASSERT_TRUE(KeptFrame::pixelsOf({Rect(-50, 0, 60, 10), Rect(700, 1300, 100, 100)}, toPixels,
                                    screen, out));
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    EXPECT_EQ(out.w, 450);
    EXPECT_EQ(out.h, 800);
    EXPECT_FALSE(KeptFrame::pixelsOf({Rect(2000, 0, 10, 10)}, toPixels, screen, out))
        << "off the screen";
    EXPECT_FALSE(KeptFrame::pixelsOf({}, toPixels, screen, out));
}

// Boxes far apart are redrawn apart; the parts never share a pixel (a translucent picture
// drawn into two of them would be blended twice) and together hold every box.
TEST(KeptFramePixels, BoxesFarApartStayApartAndPartsNeverOverlap) {
    AffineTransform toPixels;  // one pixel a unit, y down, 800 pixels high
    toPixels.d = -1;
    toPixels.ty = 800;
    const SDL_Rect screen{0, 0, 450, 800};
    const Rect button(10, 10, 100, 40), stone(200, 600, 30, 30), label(20, 740, 400, 40);
    struct Case {
        const char* what;
        std::vector<Rect> boxes;
        size_t parts;
    } cases[] = {
        {"a stone far from the buttons and the labels", {button, stone, label}, 3},
        {"overlapping boxes", {stone, Rect(215, 615, 30, 30)}, 1},
        {"two boxes side by side cost little more as one", {stone, Rect(232, 600, 30, 30)}, 1},
        {"a chain that overlaps only once merged",
         {Rect(0, 0, 50, 50), Rect(40, 0, 50, 50), Rect(100, 300, 10, 10), Rect(60, 40, 50, 280)},
         1},
        {"many small boxes become at most four",
         {Rect(10, 10, 5, 5), Rect(400, 10, 5, 5), Rect(10, 700, 5, 5), Rect(400, 700, 5, 5),
          Rect(200, 400, 5, 5), Rect(100, 200, 5, 5)},
         KeptFrame::kMostParts},
        {"one box over the whole screen", {stone, Rect(-10, -10, 500, 900)}, 1},
        {"nothing on the screen", {Rect(2000, 0, 10, 10)}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<SDL_Rect> parts = KeptFrame::partsOf(c.boxes, toPixels, screen);
        EXPECT_EQ(parts.size(), c.parts) << c.what;
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(SDL_HasIntersection(&parts[i], &parts[j])) << c.what;
        for (const Rect& box : c.boxes) {
            SDL_Rect pixels;
            if (!KeptFrame::pixelsOf({box}, toPixels, screen, pixels)) continue;
            bool held = false;
            for (const SDL_Rect& part : parts) {
                SDL_Rect both;
                held = held || (SDL_IntersectRect(&pixels, &part, &both) && both.w == pixels.w &&
                                both.h == pixels.h);
            }
            EXPECT_TRUE(held) << c.what << ": a box outside every part";
        }
    }
}

}  // namespace
}  // namespace engine
