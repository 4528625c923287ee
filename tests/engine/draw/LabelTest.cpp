// Labels through the node: wrapping grows the height, the content size follows the text,
// unchanged text is not rendered again, outlines, and character-map glyph choice.
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Label.h"
#include "engine/draw/RenderView.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/TextImage.h"
#include "tests/engine/UiFixture.h"
#include "tests/engine/io/LogCapture.h"

namespace engine {
namespace {

const char* const kLatinFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

class LabelTest : public UiFixture {};

TEST_F(LabelTest, AWidthLimitWrapsAndTheHeightGrows) {
    struct Case {
        const char* name;
        const char* language;
        std::string text;
    };
    const Case cases[] = {
        {"words", "en", "Five stones in a row win the game for the side that lays them"},
        {"chinese without spaces", "zh",
         "五子棋是一种两人对弈的纯策略型棋类游戏，黑白双方轮流落子"},
        {"one overlong word", "en", "Pneumonoultramicroscopicsilicovolcanoconiosis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* free = Label::fromSystemFont(c.text, "", 30);
        ASSERT_NE(free, nullptr);
        free->setLanguage(c.language);
        EXPECT_EQ(free->getLineCount(), 1);
        float lineHeight = free->getContentSize().height;
        ASSERT_GT(free->getContentSize().width, 200);

        Label* limited = Label::fromSystemFont(c.text, "", 30, Size(200, 0));
        limited->setLanguage(c.language);
        EXPECT_GT(limited->getLineCount(), 1);
        EXPECT_FLOAT_EQ(limited->getContentSize().width, 200);
        EXPECT_GT(limited->getContentSize().height, 1.5f * lineHeight);

        // The same through setDimensions on a label that had no limit.
        free->setDimensions(200, 0);
        EXPECT_EQ(free->getContentSize(), limited->getContentSize());
        // A fixed height keeps the box, whatever the text needs, unless it may grow.
        free->setDimensions(200, 40);
        EXPECT_FLOAT_EQ(free->getContentSize().height, 40);
        free->setOverflow(Label::Overflow::ResizeHeight);
        EXPECT_EQ(free->getContentSize(), limited->getContentSize());
    }
}

TEST_F(LabelTest, TextIsRasterisedAtTheSizeItIsShownAtAndKeepsItsDesignSize) {
    // A view of 0.6 pixels per unit: 450 pixels for 750 units.
    RenderView* view = RenderView::createHeadless(Size(450, 800));
    view->setDesignSize(750, 1334, ResolutionPolicy::FixedWidth);
    Director::getInstance()->setRenderView(view);
    Label* label = Label::fromFontFile("Restart", kLatinFont, 30);
    ASSERT_NE(label, nullptr);
    label->setPosition(300, 600);
    scene->addChild(label);
    const Size design = label->getContentSize();
    struct Case {
        float scale;  // the label's own
        float shown;  // what its picture is made for; 0: the design-size picture
    };
    const Case cases[] = {
        {0.5f, 0.3f},      // smaller than the design size
        {1 / 0.6f, 0},     // one pixel a unit: the design-size picture as it is
        {2 / 0.6f, 2.0f},  // larger, on a big or dense screen
        {0.9f / 0.6f, 0.9f},
    };
    for (const Case& c : cases) {
        label->setScale(c.scale);
        SDL_Surface* shot = Director::getInstance()->renderToSurface();
        ASSERT_NE(shot, nullptr);
        SDL_FreeSurface(shot);
        EXPECT_NEAR(label->getShownScale(), c.shown, 1e-3) << c.scale;
        // The size it takes in a layout does not depend on how it is drawn.
        EXPECT_EQ(label->getContentSize(), design);
        EXPECT_EQ(label->getRenderCount(), 1);
    }
    // New text starts again from its design-size picture.
    label->setString("Undo");
    EXPECT_EQ(label->getShownScale(), 0);
}

// What a label draws, frame by frame, on a software renderer of its own.
class LabelFrames {
  public:
    LabelFrames() {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 900, 300, 32, SDL_PIXELFORMAT_RGBA32);
        _sdl = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        if (_sdl) _renderer = std::make_unique<Renderer>(_sdl);
    }
    ~LabelFrames() {
        _renderer.reset();
        if (_sdl) SDL_DestroyRenderer(_sdl);
        if (_surface) SDL_FreeSurface(_surface);
    }
    bool ready() const { return _renderer != nullptr; }
    // The label drawn at k pixels per unit; the pixels of that frame.
    std::vector<uint32_t> draw(Label* label, float k) {
        _renderer->begin(ColorRGBA(0, 0, 0, 0), SDL_Rect{0, 0, 900, 300});
        label->draw(*_renderer, AffineTransform{k, 0, 0, k, 10, 10}, 255, ColorRGB::white());
        _renderer->end();
        SDL_RenderFlush(_sdl);
        const auto* pixels = static_cast<const uint32_t*>(_surface->pixels);
        return std::vector<uint32_t>(pixels, pixels + 900 * 300);
    }

  private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

TEST_F(LabelTest, APreparedLabelDrawsFrameByFrameWhatAnUnpreparedOneDraws) {
    // A result popping in on a window of 0.6 pixels a unit: its body grows from a tenth to
    // its size in nine frames, then rests. Prepared for its resting size, a label must show
    // the same pictures on every frame (the sharper one from the same frame on), whatever
    // happens between the preparation and the draws.
    std::vector<float> growing;
    for (int i = 1; i <= 9; ++i) growing.push_back(0.6f * (0.1f + 0.1f * i));
    struct Case {
        const char* name;
        float preparedAt;  // pixels per unit the label is prepared for
        float restsAt;     // and the ones it comes to rest at
        const char* newText;
    };
    const Case cases[] = {
        {"rests where it was prepared for", 0.6f, 0.6f, nullptr},
        {"its text changes after", 0.6f, 0.6f, "White Wins"},
        {"the window changes size after", 0.6f, 0.9f, nullptr},
    };
    LabelFrames frames;
    ASSERT_TRUE(frames.ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* plain = Label::fromFontFile("Black Wins", kLatinFont, 126);
        Label* prepared = Label::fromFontFile("Black Wins", kLatinFont, 126);
        for (Label* label : {plain, prepared}) label->enableOutline(ColorRGBA(132, 15, 0, 255), 4);
        prepared->prepareDraw(AffineTransform{c.preparedAt, 0, 0, c.preparedAt, 0, 0});
        if (c.newText)
            for (Label* label : {plain, prepared}) label->setString(c.newText);
        std::vector<float> steps;
        for (float k : growing) steps.push_back(k * c.restsAt / 0.6f);
        for (int i = 0; i < 4; ++i) steps.push_back(c.restsAt);
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_TRUE(frames.draw(plain, steps[i]) == frames.draw(prepared, steps[i]))
                << "frame " << i << " at " << steps[i];
            EXPECT_EQ(prepared->getShownScale(), plain->getShownScale()) << "frame " << i;
        }
        EXPECT_NEAR(prepared->getShownScale(), c.restsAt, 1e-3);
    }
}

TEST_F(LabelTest, TheContentSizeFollowsTheTextAndEachChangeRendersOnce) {
    Label* label = Label::fromFontFile("00", kLatinFont, 40);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getRenderCount(), 1);
    Size two = label->getContentSize();
    label->setString("0000");
    EXPECT_EQ(label->getRenderCount(), 2);
    EXPECT_GT(label->getContentSize().width, 1.8f * two.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, two.height);
    label->setString("0000");
    label->setTextColor(label->getTextColor());
    label->setDimensions(0, 0);
    EXPECT_EQ(label->getRenderCount(), 2);
    EXPECT_EQ(label->describedText(), "0000");

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getLineCount(), 0);
}

TEST_F(LabelTest, AnOutlineWidensTheLabelOnEverySide) {
    Label* plain = Label::fromFontFile("Tessel", kLatinFont, 40);
    Label* outlined = Label::fromFontFile("Tessel", kLatinFont, 40);
    outlined->enableOutline(ColorRGBA(138, 44, 19, 255), 4);
    EXPECT_EQ(outlined->getOutlineSize(), 4);
    EXPECT_FLOAT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 8);
    EXPECT_FLOAT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 8);
    outlined->enableOutline(ColorRGBA(), 0);
    EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());

    // A font file that is not there still shows the text, in the system face.
    Label* fallback = Label::fromFontFile("Tessel", "fonts/missing.ttf", 40);
    ASSERT_NE(fallback, nullptr);
    EXPECT_GT(fallback->getContentSize().width, 0);
}

TEST_F(LabelTest, ACharacterMapDrawsTheCellOfEachCharacter) {
    // Eleven cells "0"-"9" and ":", 10 x 20 pixels each; cell i is painted red = 20 i + 10.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 110, 20, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 11; ++i) {
        SDL_Rect cell{10 * i, 0, 10, 20};
        SDL_FillRect(image, &cell, SDL_MapRGBA(image->format, 20 * i + 10, 0, 0, 255));
    }
    TextureCache::instance().addTexture(Texture::fromSurface(image), "nums/test_clock.png");
    Label* clock = Label::fromCharMap("nums/test_clock.png", 10, 20, '0');
    ASSERT_NE(clock, nullptr);
    clock->setString("12:05");
    EXPECT_EQ(clock->getContentSize(), Size(50, 20));
    EXPECT_EQ(clock->getLineCount(), 1);
    // Without its image a clock still keeps its text, for the dump; it draws nothing.
    Label* blind = Label::fromCharMap("nums/missing.png", 10, 20, '0');
    ASSERT_NE(blind, nullptr);
    blind->setString("12:05");
    EXPECT_EQ(blind->describedText(), "12:05");
    EXPECT_EQ(blind->getContentSize(), Size(0, 0));

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 60, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr);
    {
        Renderer renderer(sdl);
        renderer.begin(ColorRGBA(0, 0, 255, 255), SDL_Rect{0, 0, 60, 30});
        clock->setAnchorPoint(Vec2(0, 0));
        clock->setPosition(0, 0);
        AffineTransform toPixels;  // y up to y down, 30 pixels high
        toPixels.d = -1;
        toPixels.ty = 30;
        clock->visit(renderer, toPixels, 255, ColorRGB::white());
        renderer.end();
        EXPECT_EQ(renderer.quads(), 5);
        EXPECT_EQ(renderer.drawCalls(), 1);  // one texture, one batch
    }
    const int cells[5] = {1, 2, 10, 0, 5};
    const Uint32* pixels = static_cast<const Uint32*>(target->pixels);
    for (int i = 0; i < 5; ++i) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixels[20 * (target->pitch / 4) + 10 * i + 5], target->format, &r, &g, &b, &a);
        EXPECT_EQ(r, 20 * cells[i] + 10) << "glyph " << i;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

TEST_F(LabelTest, ABoxWiderThanTheLargestPictureIsClampedWithALogLine) {
    const float widths[] = {TextImage::kMaxSide + 1.0f, 100000.0f, 3.0e9f};
    for (float width : widths) {
        SCOPED_TRACE(width);
        LogCapture log;
        Label* label = Label::fromFontFile("Five in a row", kLatinFont, 30, Size(width, 0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getLineCount(), 1);
        EXPECT_LE(label->getContentSize().width, TextImage::kMaxSide);
        EXPECT_GT(label->getContentSize().height, 0);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines[0].find("wider than the largest picture"), std::string::npos)
            << log.lines[0];
        // Said once, not at every change of text.
        label->setString("Five in a row wins");
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

}  // namespace
}  // namespace engine
