// An owned RGBA image (bytes R, G, B, A per pixel, straight alpha), as the text
// renderer makes it.
#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <vector>

namespace engine {

struct TextImage {
    // The largest picture the renderer makes: no side longer than the largest texture
    // graphics drivers commonly take, and no more bytes than a few full screens. Anything
    // bigger is refused before a byte is allocated.
    static constexpr int kMaxSide = 8192;
    static constexpr size_t kMaxBytes = size_t(64) << 20;
    // The bytes of a width x height picture, computed without overflow; false when a side
    // is not positive, is longer than kMaxSide, or the total is above kMaxBytes.
    static bool sizeFits(long long width, long long height, size_t& bytes);

    int width = 0;
    int height = 0;
    int lineCount = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0; }
    int pitch() const { return width * 4; }
    uint8_t alphaAt(int x, int y) const {
        return pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                       static_cast<size_t>(x)) *
                          4 +
                      3];
    }
    // A copy as an SDL surface of format RGBA32, for making a texture; null when empty.
    // The caller frees it with SDL_FreeSurface.
    SDL_Surface* createSurface() const;
    // Draws an ARGB8888 surface over the image at (x, y), scaling its alpha by
    // `alpha` / 255; the parts outside the image are cut off.
    void blendOver(SDL_Surface* source, int x, int y, uint8_t alpha);
};

}  // namespace engine
