// Cell lookup for bitmap character-map fonts.
#include "engine/text/CharMap.h"

#include "engine/text/Utf8.h"

namespace engine {

// Finds a character's cell in a grid image by arithmetic on its distance from the first character.
// When not one whole cell fits, the constructor leaves the cell size and count at zero, and the
// lookups check for that before they divide by the column count. Layout and size both advance one
// cell per decoded character, so their widths agree.
CharMap::CharMap(int imageWidth, int imageHeight, int cellWidth, int cellHeight, uint32_t firstChar)
    : first_(firstChar) {
    if (imageWidth <= 0 || imageHeight <= 0 || cellWidth <= 0 || cellHeight <= 0) return;
    columns_ = imageWidth / cellWidth;
    int rows = imageHeight / cellHeight;
    if (columns_ <= 0 || rows <= 0) return;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    count_ = columns_ * rows;
}

CharMap CharMap::fromRow(int imageWidth, int imageHeight, int cells, uint32_t firstChar) {
    if (cells <= 0) return CharMap();
    // A row 10 pixels wide with 4 cells gets cells of 2 pixels, where 5 would fit. More cells than
    // pixels gives width 0 and an invalid map.
    CharMap map(imageWidth, imageHeight, imageWidth / cells, imageHeight, firstChar);
    // Rounding down the cell width can leave room for one more cell than asked for.
    if (map.count_ > cells) map.count_ = cells;
    return map;
}

bool CharMap::glyph(uint32_t character, SDL_Rect* source) const {
    if (!valid() || character < first_ || character - first_ >= static_cast<uint32_t>(count_)) {
        return false;
    }
    int index = static_cast<int>(character - first_);
    // A null source only asks whether the cell exists. With 4 columns of 8x10 cells, index 6 is
    // column 2, row 1, at (16, 10).
    if (source != nullptr) {
        *source = SDL_Rect{(index % columns_) * cellWidth_, (index / columns_) * cellHeight_,
                           cellWidth_, cellHeight_};
    }
    return true;
}

std::vector<CharMapGlyph> CharMap::layout(const std::string& text) const {
    std::vector<CharMapGlyph> glyphs;
    if (!valid()) return glyphs;
    int x = 0;
    for (uint32_t cp : Utf8::decode(text)) {
        CharMapGlyph g;
        g.character = cp;
        g.x = x;
        g.shown = glyph(cp, &g.source);
        glyphs.push_back(g);
        x += cellWidth_;
    }
    return glyphs;
}

SDL_Point CharMap::size(const std::string& text) const {
    if (!valid()) return SDL_Point{0, 0};
    int n = static_cast<int>(Utf8::decode(text).size());
    return SDL_Point{n * cellWidth_, n > 0 ? cellHeight_ : 0};
}

}  // namespace engine
