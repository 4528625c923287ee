// Open TTF fonts kept by file, face index, point size and outline width, so a label
// that changes its text does not reopen its font.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/text/FontFace.h"

namespace engine {

class FontCache {
  public:
    // Above this many open fonts the cache is emptied at the next trim().
    static const size_t kMaxFonts = 64;

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the face cannot be opened; that is logged once per file and face.
    TTF_Font* font(const FontFace& face, int pointSize, int outline);
    // Closes every font when there are too many. Pointers handed out before are
    // invalid afterwards, so callers trim only between renders.
    void trim();
    void clear();
    size_t size() const { return fonts_.size(); }

  private:
    // A font file mapped into memory: FreeType then reads glyphs from memory instead
    // of seeking and reading the file for every glyph it loads, which dominated the
    // cost of drawing CJK text from the large collection files.
    struct MappedFile {
        void* data = nullptr;
        size_t size = 0;
    };
    TTF_Font* open(const FontFace& face, int pointSize);

    using Key = std::tuple<std::string, long, int, int>;
    std::map<Key, TTF_Font*> fonts_;
    std::map<std::string, MappedFile> files_;
    std::set<FontFace> failed_;
    bool ttfReady_ = false;
};

}  // namespace engine
