// The open-font cache of the text renderer.
#include "engine/text/FontCache.h"
#include "engine/io/Log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {}  // namespace

FontCache::FontCache() {
    // TTF_Init counts its callers, so each cache may start and stop it.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) engine::log("font library did not start: %s", TTF_GetError());
}

FontCache::~FontCache() {
    clear();
    // Fonts read from the mappings, so the mappings go only after every font is closed.
    for (auto& entry : files_) munmap(entry.second.data, entry.second.size);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::open(const FontFace& face, int pointSize) {
    auto mapped = files_.find(face.path);
    if (mapped == files_.end()) {
        MappedFile file;
        int fd = ::open(face.path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info;
        if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            void* data =
                mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                file.data = data;
                file.size = static_cast<size_t>(info.st_size);
            }
        }
        if (fd >= 0) ::close(fd);
        mapped = files_.emplace(face.path, file).first;
    }
    if (mapped->second.data == nullptr) {
        // Not mappable (or missing): let SDL_ttf try the path and report why it fails.
        return TTF_OpenFontIndex(face.path.c_str(), pointSize, face.index);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(mapped->second.data, static_cast<int>(mapped->second.size));
    if (rw == nullptr) return nullptr;
    return TTF_OpenFontIndexRW(rw, 1, pointSize, face.index);
}

TTF_Font* FontCache::font(const FontFace& face, int pointSize, int outline) {
    if (!ttfReady_ || face.empty()) return nullptr;
    if (pointSize < 1) pointSize = 1;
    if (outline < 0) outline = 0;
    Key key{face.path, face.index, pointSize, outline};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    if (failed_.count(face)) return nullptr;
    TTF_Font* font = open(face, pointSize);
    if (font == nullptr) {
        engine::log("cannot open font %s (face %ld): %s", face.path.c_str(), face.index,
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
