// A bitmap font: one image of equal glyph cells, read left to right and top to
// bottom, for consecutive characters from a first one (the clock's "0"-"9" and ":").
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct CharMapGlyph {
    uint32_t character = 0;
    SDL_Rect source{0, 0, 0, 0};  // cell in the image, origin top-left
    int x = 0;                    // left edge in the drawn string
    bool shown = false;           // false for a character the image lacks (a blank cell)
};

class CharMap {
  public:
    CharMap() = default;
    // Cells of cellWidth x cellHeight pixels; an image that is not a whole number of
    // cells drops the partial ones.
    CharMap(int imageWidth, int imageHeight, int cellWidth, int cellHeight, uint32_t firstChar);
    // A single row of `cells` equal cells across the whole image; the cell size is
    // the image size divided by the count, cut to whole pixels.
    static CharMap fromRow(int imageWidth, int imageHeight, int cells, uint32_t firstChar);

    bool valid() const { return cellWidth_ > 0 && cellHeight_ > 0 && count_ > 0; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    int count() const { return count_; }
    // False when the character has no cell.
    bool glyph(uint32_t character, SDL_Rect* source) const;
    // One entry per character of the UTF-8 text; every character takes one cell width,
    // so a missing one leaves a gap rather than shifting the rest.
    std::vector<CharMapGlyph> layout(const std::string& text) const;
    // Width and height of the drawn string.
    SDL_Point size(const std::string& text) const;

  private:
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int columns_ = 0;
    int count_ = 0;
    uint32_t first_ = 0;
};

}  // namespace engine
