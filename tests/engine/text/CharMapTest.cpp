// Cell selection of the bitmap character-map font.
#include <gtest/gtest.h>

#include "engine/text/CharMap.h"

namespace engine {
namespace {

TEST(CharMapTest, ClockDigitsPickTheirCells) {
    // The clock image: 11 cells "0"-"9" and ":" in one row; 225 px does not divide
    // by 11, so cells are cut to 20 px and the spare pixels are never read.
    CharMap map = CharMap::fromRow(225, 30, 11, '0');
    ASSERT_TRUE(map.valid());
    EXPECT_EQ(map.count(), 11);
    std::vector<CharMapGlyph> glyphs = map.layout("12:05");
    ASSERT_EQ(glyphs.size(), 5u);
    const int cells[] = {1, 2, 10, 0, 5};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(glyphs[i].shown);
        EXPECT_EQ(glyphs[i].source.x, cells[i] * 20);
        EXPECT_EQ(glyphs[i].source.y, 0);
        EXPECT_EQ(glyphs[i].source.w, 20);
        EXPECT_EQ(glyphs[i].source.h, 30);
        EXPECT_EQ(glyphs[i].x, static_cast<int>(i) * 20);
    }
    SDL_Point size = map.size("12:05");
    EXPECT_EQ(size.x, 100);
    EXPECT_EQ(size.y, 30);
}

TEST(CharMapTest, CharactersOutsideTheImageLeaveAGap) {
    CharMap map = CharMap::fromRow(220, 30, 11, '0');
    SDL_Rect r;
    EXPECT_FALSE(map.glyph(';', &r));  // one past ":"
    EXPECT_FALSE(map.glyph('/', &r));  // one before "0"
    std::vector<CharMapGlyph> glyphs = map.layout("1 2");
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_FALSE(glyphs[1].shown);
    EXPECT_EQ(glyphs[2].x, 40);
    EXPECT_EQ(glyphs[2].source.x, 40);
}

TEST(CharMapTest, GridsReadRowByRow) {
    struct Case {
        int imageW, imageH, cellW, cellH;
        uint32_t first, ch;
        bool shown;
        int x, y;
    };
    const Case cases[] = {
        {256, 64, 16, 16, ' ', 'A', true, 16, 32},   // 34th cell: row 2, column 1
        {256, 64, 16, 16, ' ', '0', true, 0, 16},    // first cell of the second row
        {256, 64, 16, 16, ' ', '_', true, 240, 48},  // the last cell
        {256, 64, 16, 16, ' ', '`', false, 0, 0},    // past the last cell
        {70, 40, 16, 16, ' ', '$', true, 0, 16},     // partial cells dropped: 4 per row
        {10, 10, 16, 16, ' ', ' ', false, 0, 0},     // image smaller than a cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        CharMap map(c.imageW, c.imageH, c.cellW, c.cellH, c.first);
        SDL_Rect r{-1, -1, -1, -1};
        ASSERT_EQ(map.glyph(c.ch, &r), c.shown);
        if (c.shown) {
            EXPECT_EQ(r.x, c.x);
            EXPECT_EQ(r.y, c.y);
        }
    }
}

}  // namespace
}  // namespace engine
