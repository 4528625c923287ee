// Nine-slice geometry: corners kept, edges stretched along their length, the centre both
// ways; borders shrink when the size is smaller than they are; trimmed frames.
#include <vector>

#include "engine/draw/NineSliceSprite.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

using Insets = NineSliceSprite::Insets;
using Piece = NineSliceSprite::Piece;

Insets insets(float l, float t, float r, float b) {
    Insets i;
    i.left = l;
    i.top = t;
    i.right = r;
    i.bottom = b;
    return i;
}

// The piece whose target holds the point, or null.
const Piece* pieceAt(const std::vector<Piece>& pieces, float x, float y) {
    for (const Piece& p : pieces)
        if (x > p.target.getMinX() && x < p.target.getMaxX() && y > p.target.getMinY() &&
            y < p.target.getMaxY())
            return &p;
    return nullptr;
}

TEST(NineSliceSpriteGeometry, PiecesForATableOfSizes) {
    // A 30 x 60 picture at (100, 200) in its texture; borders: left 6, top 12, right 9,
    // bottom 15. Expected: widths of the three columns and heights of the three rows
    // (top to bottom) as drawn.
    struct Case {
        const char* name;
        Size target;
        float columns[3];
        float rows[3];
        size_t pieces;
    };
    const Case cases[] = {
        {"own size", Size(30, 60), {6, 15, 9}, {12, 33, 15}, 9},
        {"wider and taller", Size(200, 100), {6, 185, 9}, {12, 73, 15}, 9},
        {"only wider", Size(100, 60), {6, 85, 9}, {12, 33, 15}, 9},
        {"exactly the borders", Size(15, 27), {6, 0, 9}, {12, 0, 15}, 4},
        {"narrower than the borders", Size(10, 60), {4, 0, 6}, {12, 33, 15}, 6},
        {"shorter than the borders", Size(30, 9), {6, 15, 9}, {4, 0, 5}, 6},
    };
    const Rect frameRect(100, 200, 30, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Piece> pieces = NineSliceSprite::slice(Size(30, 60), frameRect, Vec2(0, 0),
                                                           insets(6, 12, 9, 15), c.target);
        EXPECT_EQ(pieces.size(), c.pieces);
        float area = 0;
        for (const Piece& p : pieces) area += p.target.size.width * p.target.size.height;
        EXPECT_FLOAT_EQ(area, c.target.width * c.target.height);  // the whole box, no overlap

        // Walk the grid: column edges left to right, rows from the top down (y up).
        const float srcColumns[3] = {6, 15, 9}, srcRows[3] = {12, 33, 15};
        float x = 0, sx = 100;
        for (int col = 0; col < 3; ++col) {
            float y = c.target.height, sy = 200;
            for (int row = 0; row < 3; ++row) {
                SCOPED_TRACE(col * 3 + row);
                const Piece* p = pieceAt(pieces, x + c.columns[col] / 2, y - c.rows[row] / 2);
                if (c.columns[col] > 0 && c.rows[row] > 0) {
                    ASSERT_NE(p, nullptr);
                    EXPECT_FLOAT_EQ(p->target.getMinX(), x);
                    EXPECT_FLOAT_EQ(p->target.getMaxY(), y);
                    EXPECT_FLOAT_EQ(p->target.size.width, c.columns[col]);
                    EXPECT_FLOAT_EQ(p->target.size.height, c.rows[row]);
                    // Each piece shows its whole cell of the picture.
                    EXPECT_FLOAT_EQ(p->source.origin.x, sx);
                    EXPECT_FLOAT_EQ(p->source.origin.y, sy);
                    EXPECT_FLOAT_EQ(p->source.size.width, srcColumns[col]);
                    EXPECT_FLOAT_EQ(p->source.size.height, srcRows[row]);
                }
                y -= c.rows[row];
                sy += srcRows[row];
            }
            x += c.columns[col];
            sx += srcColumns[col];
        }
    }
    EXPECT_TRUE(NineSliceSprite::slice(Size(30, 60), frameRect, Vec2(0, 0), insets(6, 12, 9, 15),
                                       Size(0, 50))
                    .empty());
}

TEST(NineSliceSpriteGeometry, TrimmedBordersStayOut) {
    // A 30 x 30 picture whose atlas kept only 20 x 20 pixels, 5 from its top-left corner;
    // borders of 10. Drawn at 90 x 90: corners 10, centre 70.
    std::vector<Piece> pieces = NineSliceSprite::slice(Size(30, 30), Rect(0, 0, 20, 20), Vec2(5, 5),
                                                       insets(10, 10, 10, 10), Size(90, 90));
    ASSERT_EQ(pieces.size(), 9u);
    const Piece* topLeft = pieceAt(pieces, 7, 83);
    ASSERT_NE(topLeft, nullptr);
    EXPECT_EQ(topLeft->target.origin.x, 5);  // the trimmed 5 pixels stay empty
    EXPECT_EQ(topLeft->target.getMaxY(), 85);
    EXPECT_EQ(topLeft->source.origin.x, 0);
    EXPECT_EQ(topLeft->source.size.width, 5);
    const Piece* centre = pieceAt(pieces, 45, 45);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->target.size.width, 70);
    EXPECT_EQ(centre->source.origin.x, 5);
    EXPECT_EQ(centre->source.size.width, 10);
    EXPECT_EQ(pieceAt(pieces, 2, 45), nullptr);
}

class NineSliceSpriteTest : public UiFixture {};

TEST_F(NineSliceSpriteTest, BordersDefaultToAThirdAndTheSizeIsTheContentSize) {
    makeFrame("inner.png", 30, 60);
    auto* box = NineSliceSprite::fromFrameName("inner.png", Size(300, 120));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(300, 120));
    Insets i = box->getInsets();
    EXPECT_FLOAT_EQ(i.left, 10);
    EXPECT_FLOAT_EQ(i.right, 10);
    EXPECT_FLOAT_EQ(i.top, 20);
    EXPECT_FLOAT_EQ(i.bottom, 20);
    EXPECT_EQ(box->describedFrame(), "inner.png");
    NineSliceSprite* missing = NineSliceSprite::fromFrameName("missing.png", Size(50, 20));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getMissingName(), "missing.png");
    EXPECT_EQ(missing->getContentSize(), Size(50, 20));
}

TEST_F(NineSliceSpriteTest, ASpriteStretchedOverItsContentSizeKeepsItsBorders) {
    // A 30 x 30 picture: a red border 5 pixels wide around green. Drawn into a 90 x 40
    // target with the sprite's box filling it; blue is the background.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 0, 0, 255));
    SDL_Rect inside{5, 5, 20, 20};
    SDL_FillRect(picture, &inside, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
    Sprite* sprite = Sprite::fromFrame(SpriteFrame::fromTexture(Texture::fromSurface(picture)));
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setContentSize(Size(90, 40));
    struct Case {
        const char* name;
        bool stretched;
        int quads;
        // Expected red, green or blue at points of the target (x right, y down).
        struct Probe {
            int x, y;
            char colour;
        } probes[4];
    };
    const Case cases[] = {
        // Without insets the picture keeps its own size in the box's lower-left corner.
        {"as drawn", false, 1, {{2, 38, 'r'}, {15, 25, 'g'}, {45, 20, 'b'}, {87, 2, 'b'}}},
        // Stretched: the border runs round the whole box, the green fills the middle.
        {"stretched", true, 9, {{2, 20, 'r'}, {45, 2, 'r'}, {45, 20, 'g'}, {87, 38, 'r'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stretched) {
            NineSliceSprite::Insets insets;
            insets.left = insets.top = insets.right = insets.bottom = 5;
            sprite->setStretchInsets(insets);
        } else {
            sprite->clearStretch();
        }
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 90, 40, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
        {
            Renderer renderer(sdl);
            renderer.begin(ColorRGBA(0, 0, 255, 255), SDL_Rect{0, 0, 90, 40});
            AffineTransform toPixels;  // y up to y down, 40 pixels high
            toPixels.d = -1;
            toPixels.ty = 40;
            sprite->visit(renderer, toPixels, 255, ColorRGB::white());
            renderer.end();
            EXPECT_EQ(renderer.quads(), c.quads);
        }
        const Uint32* pixels = static_cast<const Uint32*>(target->pixels);
        for (const auto& probe : c.probes) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixels[probe.y * (target->pitch / 4) + probe.x], target->format, &r, &g, &b,
                        &a);
            const char seen = r > 200 ? 'r' : g > 200 ? 'g' : b > 200 ? 'b' : '?';
            EXPECT_EQ(seen, probe.colour) << probe.x << "," << probe.y;
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
    }
}

}  // namespace
}  // namespace engine
