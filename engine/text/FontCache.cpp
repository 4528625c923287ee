// The open-font cache of the text renderer.
#include "text/FontCache.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

void logLine(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::fputs("tessel: ", stderr);
    std::vfprintf(stderr, fmt, args);
    std::fputc('\n', stderr);
    va_end(args);
}

}  // namespace

FontCache::FontCache() {
    // TTF_Init counts its callers, so each cache may start and stop it.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) logLine("font library did not start: %s", TTF_GetError());
}

FontCache::~FontCache() {
    clear();
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::font(const FontFace& face, int pointSize, int outline) {
    if (!ttfReady_ || face.empty()) return nullptr;
    if (pointSize < 1) pointSize = 1;
    if (outline < 0) outline = 0;
    Key key{face.path, face.index, pointSize, outline};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    if (failed_.count(face)) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pointSize, face.index);
    if (font == nullptr) {
        logLine("cannot open font %s (face %ld): %s", face.path.c_str(), face.index,
                TTF_GetError());
        failed_.insert(face);
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = font;
    return font;
}

void FontCache::trim() {
    if (fonts_.size() > kMaxFonts) clear();
}

void FontCache::clear() {
    for (auto& entry : fonts_) TTF_CloseFont(entry.second);
    fonts_.clear();
    failed_.clear();
}

}  // namespace engine
